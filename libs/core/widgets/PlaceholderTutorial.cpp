#include "libs/core/widgets/PlaceholderTutorial.h"

#include <QVBoxLayout>

namespace orvane::client {

PlaceholderTutorial::PlaceholderTutorial(QWidget* parent, const QString& infoText, const QString& secondText,
                                         QWidget* coveredWidget, Condition condition_, bool hideCovered_)
    : PlaceholderTutorial(parent, infoText, secondText, QList<QWidget*>{coveredWidget}, std::move(condition_),
                          hideCovered_)
{
}

PlaceholderTutorial::PlaceholderTutorial(QWidget* parent, const QString& infoText, const QString& secondText,
                                         const QList<QWidget*>& coveredWidgets, Condition condition_,
                                         bool hideCovered_)
    : QWidget(parent)
    , infoLabel(new QLabel(infoText, this))
    , secondLabel(new QLabel(secondText, this))
    , condition(std::move(condition_))
    , hideCovered(hideCovered_)
{
    setObjectName(QStringLiteral("placeholderTutorial"));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    for (QLabel* label : {infoLabel, secondLabel}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        // Screen texts, never the server's.
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
    }
    infoLabel->setObjectName(QStringLiteral("placeholderInfo"));
    secondLabel->setObjectName(QStringLiteral("placeholderSecond"));
    secondLabel->setVisible(!secondText.isEmpty());
    layout->addStretch();
    for (QWidget* widget : coveredWidgets)
        if (widget)
            covered.append(widget);
    notifyDataChanged();
}

PlaceholderTutorial::~PlaceholderTutorial() = default;

void PlaceholderTutorial::setInfoText(const QString& text)
{
    infoLabel->setText(text);
}

void PlaceholderTutorial::setCondition(Condition newCondition)
{
    condition = std::move(newCondition);
    notifyDataChanged();
}

void PlaceholderTutorial::notifyDataChanged()
{
    showing = condition && condition();
    setVisible(showing);
    if (!hideCovered)
        return;
    for (const auto& widget : covered)
        if (widget)
            widget->setVisible(!showing);
}

} // namespace orvane::client

#include "moc_PlaceholderTutorial.cpp"
