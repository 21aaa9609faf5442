#include "libs/core/widgets/InfoButton.h"

#include <QHBoxLayout>
#include <QToolTip>

namespace orvane::client {

InfoButton::InfoButton(const QString& text, QWidget* parent)
    : QToolButton(parent)
{
    setObjectName(QStringLiteral("infoButton"));
    QToolButton::setText(QStringLiteral("i"));
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setText(text);
    setContext(Context::Default);
    connect(this, &QToolButton::clicked, this, &InfoButton::showHelp);
}

InfoButton::~InfoButton() = default;

InfoButton* InfoButton::Create(const QString& text, QWidget* holder)
{
    auto* button = new InfoButton(text, holder);
    QLayout* layout = holder->layout();
    if (!layout) {
        layout = new QHBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(button);
    return button;
}

void InfoButton::setText(const QString& text)
{
    helpText = text;
    setToolTip(text);
}

void InfoButton::setContext(Context newContext)
{
    context = newContext;
    setProperty("context", static_cast<int>(context));
}

void InfoButton::showHelp()
{
    QToolTip::showText(mapToGlobal(rect().bottomLeft()), helpText, this);
}

} // namespace orvane::client

#include "moc_InfoButton.cpp"
