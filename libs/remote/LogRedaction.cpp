#include "libs/remote/LogRedaction.h"

#include <QStringList>
#include <QVector>

namespace orvane::remote {

namespace log_redaction_detail {

const QString masked = QStringLiteral("\"***\"");
constexpr int base64MinimumLength = 128;

struct Container
{
    bool isObject = false;
    bool expectKey = false;
    QString key;      // member currently being read (objects)
    QString ownerKey; // member under which this container itself stands
    bool fingerprintRecord = false; // an object whose "data" is a fingerprint template
    bool secretSetting = false;     // a pushed setting whose "value" is a password
};

// Settings keys whose values are secrets: the device password digest and the SMTP password.
bool isSecretSettingKey(const QStringRef& text)
{
    return text == QLatin1String("0") || text == QLatin1String("34") || text == QLatin1String("\"0\"")
           || text == QLatin1String("\"34\"");
}

bool isSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t');
}

// End (one past the closing quote) of the string starting at `start`.
int stringEnd(const QString& text, int start)
{
    int i = start + 1;
    while (i < text.size()) {
        if (text.at(i) == QLatin1Char('\\'))
            i += 2;
        else if (text.at(i) == QLatin1Char('"'))
            return i + 1;
        else
            ++i;
    }
    return text.size();
}

int scalarEnd(const QString& text, int start)
{
    int i = start;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(',') || c == QLatin1Char('}') || c == QLatin1Char(']') || isSpace(c))
            break;
        ++i;
    }
    return i;
}

// End of the value starting at `start` (nested containers included).
int valueEnd(const QString& text, int start)
{
    const QChar first = text.at(start);
    if (first == QLatin1Char('"'))
        return stringEnd(text, start);
    if (first != QLatin1Char('{') && first != QLatin1Char('['))
        return scalarEnd(text, start);
    int depth = 0;
    int i = start;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"')) {
            i = stringEnd(text, i);
            continue;
        }
        if (c == QLatin1Char('{') || c == QLatin1Char('['))
            ++depth;
        else if (c == QLatin1Char('}') || c == QLatin1Char(']')) {
            if (--depth == 0)
                return i + 1;
        }
        ++i;
    }
    return text.size();
}

// The decoded size when the string content looks like a Base64 payload, else -1.
int base64Size(const QStringRef& content)
{
    if (content.size() < base64MinimumLength)
        return -1;
    int symbols = 0;
    int padding = 0;
    for (int i = 0; i < content.size(); ++i) {
        const QChar c = content.at(i);
        if (c == QLatin1Char('\\') && i + 1 < content.size()) {
            const QChar escaped = content.at(i + 1);
            if (escaped == QLatin1Char('/')) {
                ++symbols;
                ++i;
                continue;
            }
            if (escaped == QLatin1Char('n') || escaped == QLatin1Char('r')) {
                ++i;
                continue;
            }
            return -1;
        }
        if (c == QLatin1Char('=')) {
            ++padding;
            continue;
        }
        if (padding > 0)
            return -1;
        const ushort u = c.unicode();
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '+'
                        || u == '/' || u == '-' || u == '_';
        if (!ok)
            return -1;
        ++symbols;
    }
    return (symbols + padding) / 4 * 3 - padding;
}

// Whether the object starting at `start` has a member that marks a fingerprint record
// ("fingerIndex", "fingerNum"); its "data" may come before that member, hence the look-ahead.
bool isFingerprintObject(const QString& text, int start)
{
    int i = start + 1;
    while (i < text.size()) {
        while (i < text.size() && (isSpace(text.at(i)) || text.at(i) == QLatin1Char(',')))
            ++i;
        if (i >= text.size() || text.at(i) != QLatin1Char('"'))
            return false;
        const int keyEnd = stringEnd(text, i);
        const QStringRef key = text.midRef(i + 1, qMax(0, keyEnd - i - 2));
        if (key.compare(QLatin1String("fingerIndex"), Qt::CaseInsensitive) == 0
            || key.compare(QLatin1String("fingerNum"), Qt::CaseInsensitive) == 0)
            return true;
        i = keyEnd;
        while (i < text.size() && (isSpace(text.at(i)) || text.at(i) == QLatin1Char(':')))
            ++i;
        if (i >= text.size())
            return false;
        i = valueEnd(text, i);
    }
    return false;
}

// Whether the object starting at `start` is a changed setting ({"key": k, "value": v}) of a secret key.
bool isSecretSettingObject(const QString& text, int start)
{
    int i = start + 1;
    while (i < text.size()) {
        while (i < text.size() && (isSpace(text.at(i)) || text.at(i) == QLatin1Char(',')))
            ++i;
        if (i >= text.size() || text.at(i) != QLatin1Char('"'))
            return false;
        const int keyEnd = stringEnd(text, i);
        const QStringRef key = text.midRef(i + 1, qMax(0, keyEnd - i - 2));
        i = keyEnd;
        while (i < text.size() && (isSpace(text.at(i)) || text.at(i) == QLatin1Char(':')))
            ++i;
        if (i >= text.size())
            return false;
        const int end = valueEnd(text, i);
        if (key == QLatin1String("key"))
            return isSecretSettingKey(text.midRef(i, end - i));
        i = end;
    }
    return false;
}

} // namespace log_redaction_detail

bool LogRedaction::isSecretMember(const QString& name, const QString& ownerKey)
{
    static const QStringList exact = {QStringLiteral("password"), QStringLiteral("passwordhash"),
                                      QStringLiteral("passwordagain"), QStringLiteral("oldpass"),
                                      QStringLiteral("newpass"), QStringLiteral("authtoken"),
                                      QStringLiteral("token"), QStringLiteral("pin")};
    const QString lower = name.toLower();
    if (exact.contains(lower))
        return true;
    // Further PIN, password and token members (userPin, duressPin, pinCode, smtpPassword, refreshToken...).
    if (lower.endsWith(QLatin1String("pin")) || lower.endsWith(QLatin1String("pincode"))
        || lower.endsWith(QLatin1String("password")) || lower.endsWith(QLatin1String("token")))
        return true;
    // Fingerprint templates travel as the "data" of a fingerprint record.
    return lower == QLatin1String("data") && ownerKey.contains(QLatin1String("fingerprint"), Qt::CaseInsensitive);
}

QString LogRedaction::redact(const QByteArray& body)
{
    return redact(QString::fromUtf8(body));
}

QString LogRedaction::redact(const QString& body)
{
    using namespace log_redaction_detail;
    QString out;
    out.reserve(body.size());
    QVector<Container> stack;
    int i = 0;
    while (i < body.size()) {
        const QChar c = body.at(i);
        if (isSpace(c) || c == QLatin1Char(':')) {
            out += c;
            ++i;
            continue;
        }
        if (c == QLatin1Char(',')) {
            if (!stack.isEmpty() && stack.last().isObject)
                stack.last().expectKey = true;
            out += c;
            ++i;
            continue;
        }
        if (c == QLatin1Char('}') || c == QLatin1Char(']')) {
            if (!stack.isEmpty())
                stack.removeLast();
            out += c;
            ++i;
            continue;
        }
        if (!stack.isEmpty() && stack.last().isObject && stack.last().expectKey && c == QLatin1Char('"')) {
            const int end = stringEnd(body, i);
            stack.last().key = body.mid(i + 1, qMax(0, end - i - 2));
            stack.last().expectKey = false;
            out += body.midRef(i, end - i);
            i = end;
            continue;
        }

        // A value.
        QString key;
        if (!stack.isEmpty()) {
            const Container& top = stack.last();
            key = top.isObject ? top.key : top.ownerKey;
            // Stored settings travel as maps of variants keyed by the setting ("values", "data") or
            // one by one as {"key": k, "value": v}.
            const bool secretSetting =
                (top.secretSetting && top.key == QLatin1String("value"))
                || (c == QLatin1Char('{')
                    && (top.ownerKey == QLatin1String("values") || top.ownerKey == QLatin1String("data"))
                    && isSecretSettingKey(QStringRef(&top.key)));
            if (top.isObject
                && (isSecretMember(top.key, top.ownerKey) || secretSetting
                    || (top.fingerprintRecord && top.key.compare(QLatin1String("data"), Qt::CaseInsensitive) == 0))) {
                out += masked;
                i = valueEnd(body, i);
                continue;
            }
        }
        if (c == QLatin1Char('{') || c == QLatin1Char('[')) {
            Container container;
            container.isObject = c == QLatin1Char('{');
            container.expectKey = container.isObject;
            container.ownerKey = key;
            container.fingerprintRecord = container.isObject && isFingerprintObject(body, i);
            container.secretSetting = container.isObject && isSecretSettingObject(body, i);
            stack.append(container);
            out += c;
            ++i;
            continue;
        }
        const int end = valueEnd(body, i);
        if (c == QLatin1Char('"')) {
            const int size = base64Size(body.midRef(i + 1, qMax(0, end - i - 2)));
            if (size >= 0) {
                out += QStringLiteral("\"[%1 bytes]\"").arg(size);
                i = end;
                continue;
            }
        }
        out += body.midRef(i, qMax(1, end - i));
        i = qMax(i + 1, end);
    }
    return out;
}

} // namespace orvane::remote
