#pragma once

#include "serialization/values/FieldTable.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <experimental/optional>

namespace orvane::common {

// One e-mail: the server fills in the recipient's texts and sends it.
struct EmailMessage
{
    QString subject;
    QString text;
    QStringList attachments;
    QByteArray inlineAttachment;

    template<class Archive>
    void serialize(Archive& ar)
    {
        // The server reads a missing attachment list as none.
        std::experimental::optional<QStringList> presentAttachments;
        if (!attachments.isEmpty())
            presentAttachments = attachments;
        serialization::runFieldTable(
            ar, {ORVANE_FIELD(Archive, subject), ORVANE_FIELD(Archive, text),
                 serialization::makeField<Archive>("attachments", presentAttachments),
                 ORVANE_FIELD(Archive, inlineAttachment)});
        if (presentAttachments)
            attachments = *presentAttachments;
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::EmailMessage)
