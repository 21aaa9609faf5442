#include "libs/core/widgets/ReconnectDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane::client {

ReconnectDialog::ReconnectDialog(QString text, QWidget* parent, bool cancellable, std::function<void()> onCancel)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("ReconnectDialog"));
    setWindowModality(Qt::NonModal);
    auto* layout = new QVBoxLayout(this);
    message = new QLabel(text, this);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    layout->addWidget(message);
    if (cancellable) {
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::rejected, this, [this, onCancel = std::move(onCancel)] {
            if (onCancel)
                onCancel();
            close();
        });
        layout->addWidget(buttons);
    }
    setMinimumWidth(360);
}

ReconnectDialog::~ReconnectDialog() = default;

QString ReconnectDialog::text() const
{
    return message->text();
}

} // namespace orvane::client

#include "moc_ReconnectDialog.cpp"
