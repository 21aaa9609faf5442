#pragma once

#include "libs/core/widgets/OverlaySpinnerDeleter.h"
#include "libs/core/widgets/OverlayWaitingSpinner.h"

#include <QString>

#include <memory>

class QWidget;

namespace orvane::client {

// Covers `widget` with a busy overlay until the last holder of the returned pointer lets go.
// Screens pass true and false for the two flags and hand the pointer to the task they wait for.
std::shared_ptr<OverlayWaitingSpinner> makeOverlaySpinnerOn(QWidget* widget, bool coverWidget, QString text,
                                                            bool disableWidget);
// The same over the session's main window.
std::shared_ptr<OverlayWaitingSpinner> makeOverlaySpinnerOnMainWindow(bool coverWidget, QString text, bool disableWidget);

} // namespace orvane::client
