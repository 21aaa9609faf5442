#pragma once

#include <QLabel>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace orvane::client {

// A hint that stands in for parts of a screen while they have nothing to show ("Select a single
// door profile to view the details"): while the condition holds the hint is shown and, with
// `hideCovered`, the covered widgets are hidden; otherwise the other way round. The screen calls
// notifyDataChanged whenever the condition may have changed.
class PlaceholderTutorial : public QWidget
{
    Q_OBJECT

public:
    using Condition = std::function<bool()>;

    PlaceholderTutorial(QWidget* parent, const QString& infoText, const QString& secondText, QWidget* covered,
                        Condition condition, bool hideCovered);
    PlaceholderTutorial(QWidget* parent, const QString& infoText, const QString& secondText,
                        const QList<QWidget*>& covered, Condition condition, bool hideCovered);
    ~PlaceholderTutorial() override;

    void setInfoText(const QString& text);
    QString getInfoText() const { return infoLabel->text(); }
    void setCondition(Condition condition);
    // True while the hint is shown (the condition held at the last notification).
    bool isShowingPlaceholder() const { return showing; }

public Q_SLOTS:
    void notifyDataChanged();

private:
    QLabel* infoLabel;
    QLabel* secondLabel;
    QList<QPointer<QWidget>> covered;
    Condition condition;
    bool hideCovered;
    bool showing = false;
};

} // namespace orvane::client
