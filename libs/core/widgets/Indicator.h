#pragma once

#include <QLabel>
#include <QPointer>

#include <functional>

namespace orvane::client {

// A small mark at the top right corner of a target widget, shown while a condition holds
// (unsaved settings on a tab, say). The screen calls refresh when the condition may change.
class Indicator : public QLabel
{
    Q_OBJECT

public:
    Indicator(std::function<bool()> condition, QWidget* target, QWidget* parent = nullptr);
    ~Indicator() override;

    bool isLit() const { return lit; }

public Q_SLOTS:
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    std::function<bool()> condition;
    QPointer<QWidget> target;
    bool lit = false;
};

} // namespace orvane::client
