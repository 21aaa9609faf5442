#pragma once

#include <QWidget>

class QMouseEvent;

namespace orvane::client {

// The logo at the top of the side bar; a click asks for the dashboard. Its inner frame
// "LogoOuterWrapper" takes the header colour.
class MenuLogo : public QWidget
{
    Q_OBJECT

public:
    explicit MenuLogo(QWidget* parent = nullptr);
    ~MenuLogo() override;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace orvane::client
