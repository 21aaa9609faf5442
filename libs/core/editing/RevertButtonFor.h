#pragma once

#include "libs/core/editing/ChangeCheckedBase.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace orvane::client {

// How a revert button reads, writes and follows one kind of editor.
template<class Editor>
struct RevertEditorTraits;

template<>
struct RevertEditorTraits<QLineEdit>
{
    static QVariant value(const QLineEdit* e) { return e->text(); }
    static void apply(QLineEdit* e, const QVariant& v) { e->setText(v.toString()); }
    static constexpr auto changed = &QLineEdit::textChanged;
};

template<>
struct RevertEditorTraits<QDateEdit>
{
    static QVariant value(const QDateEdit* e) { return e->date(); }
    static void apply(QDateEdit* e, const QVariant& v) { e->setDate(v.toDate()); }
    static constexpr auto changed = &QDateEdit::dateChanged;
};

template<>
struct RevertEditorTraits<QComboBox>
{
    static QVariant value(const QComboBox* e) { return e->currentIndex(); }
    static void apply(QComboBox* e, const QVariant& v) { e->setCurrentIndex(v.toInt()); }
    static constexpr auto changed = qOverload<int>(&QComboBox::currentIndexChanged);
};

// A small button beside an editor that shows while the editor's value differs from the value it
// had when the button was made, and brings that value back when pressed. It sits right after the
// editor in the editor's layout when it has one.
template<class Editor>
class RevertButtonFor : public QPushButton, public ChangeCheckedBase
{
public:
    using Traits = RevertEditorTraits<Editor>;

    // The second argument is the placement; 0, beside the editor, is the only one.
    explicit RevertButtonFor(Editor* editor_, int = 0)
        : QPushButton(editor_->parentWidget())
        , editor(editor_)
    {
        setObjectName(QStringLiteral("revertButton"));
        setText(QStringLiteral("↺"));
        setToolTip(tr("Revert to the original value"));
        setProperty("border", QStringLiteral("noPadding"));
        setFocusPolicy(Qt::NoFocus);
        if (auto* parent = editor_->parentWidget()) {
            if (auto* box = qobject_cast<QBoxLayout*>(parent->layout())) {
                const int index = box->indexOf(editor_);
                if (index >= 0)
                    box->insertWidget(index + 1, this);
            }
        }
        initializeChangeChecking();
        QObject::connect(editor_, Traits::changed, this, [this] { refresh(); });
        QObject::connect(this, &QPushButton::clicked, this, [this] { getChangeChecker()->revert(); });
        refresh();
    }

    QVariant originalValue() const { return original; }

protected:
    void defineRules() override
    {
        original = Traits::value(editor);
        QPointer<Editor> target = editor;
        getChangeChecker()->addRule(
            editor, [target] { return target ? Traits::value(target) : QVariant(); }, original,
            [target](const QVariant& value) {
                if (target)
                    Traits::apply(target, value);
            },
            ChangeChecker::MarkWidget | ChangeChecker::CountsAsChange);
    }

private:
    void refresh()
    {
        getChangeChecker()->update();
        setVisible(getChangeChecker()->hasChanges());
    }

    QPointer<Editor> editor;
    QVariant original;
};

using RevertButtonForLineEdit = RevertButtonFor<QLineEdit>;
using RevertButtonForDateEdit = RevertButtonFor<QDateEdit>;
using RevertButtonForComboBox = RevertButtonFor<QComboBox>;

} // namespace orvane::client
