#include "libs/core/widgets/makeOverlaySpinnerOn.h"

namespace orvane::client {

std::shared_ptr<OverlayWaitingSpinner> makeOverlaySpinnerOn(QWidget* widget, bool coverWidget, QString text,
                                                            bool disableWidget)
{
    auto* spinner = new OverlayWaitingSpinner(widget, coverWidget, std::move(text), disableWidget);
    return std::shared_ptr<OverlayWaitingSpinner>(spinner, OverlaySpinnerDeleter(spinner));
}

std::shared_ptr<OverlayWaitingSpinner> makeOverlaySpinnerOnMainWindow(bool coverWidget, QString text, bool disableWidget)
{
    auto* spinner = new OverlayWaitingSpinner(coverWidget, std::move(text), disableWidget);
    return std::shared_ptr<OverlayWaitingSpinner>(spinner, OverlaySpinnerDeleter(spinner));
}

} // namespace orvane::client
