#include "libs/core/widgets/ConfirmationMessageBox.h"

#include "libs/core/widgets/MessageBoxPresenter.h"

namespace orvane::client {

using Presenter = core::MessageBoxPresenter;

QMessageBox::StandardButton ConfirmationMessageBox::createMessageBox(const QString& title, const QString& text,
                                                                     const QString& confirmation, QWidget* parent)
{
    return Presenter::confirm(parent, title, text, Presenter::Request::Confirmation::TypedPhrase, confirmation);
}

QMessageBox::StandardButton ConfirmationMessageBox::createCheckBoxMessageBox(const QString& title, const QString& text,
                                                                             const QString& confirmation,
                                                                             QWidget* parent)
{
    return Presenter::confirm(parent, title, text, Presenter::Request::Confirmation::CheckBox, confirmation);
}

} // namespace orvane::client
