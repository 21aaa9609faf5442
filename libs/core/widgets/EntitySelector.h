#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QSortFilterProxyModel;
class QToolButton;
class QTreeView;

namespace orvane::client::core {

class CheckableEntityModel;

// A searchable tree with check boxes over a checkable entity model.
//   Layout 0 (Compact): search field and tree.
//   Layout 1 (Titled): a title above the search field and the tree.
//   Layout 2 (TitledWithSelection): as 1, with the list of checked rows below the tree.
// As a filter, a summary line tells what is checked (the empty text while nothing is) and a
// button clears the checks.
class EntitySelector : public QWidget
{
    Q_OBJECT

public:
    enum Layout
    {
        Compact = 0,
        Titled = 1,
        TitledWithSelection = 2,
    };

    EntitySelector(CheckableEntityModel* model, const QString& title, Layout layout, QWidget* parent = nullptr);
    EntitySelector(CheckableEntityModel* model, const QString& title, int layout, QWidget* parent = nullptr);

    CheckableEntityModel* getModel() const { return model; }
    Layout getLayout() const { return layout; }
    QString getTitle() const { return title; }

    void setEmptyText(const QString& text);
    QString getEmptyText() const { return emptyText; }
    void setAsFilter(bool asFilter);
    bool isFilter() const { return asFilter; }
    // What the summary line shows: the empty text, the one checked row's text, or the count.
    QString summaryText() const;

    QTreeView* treeView() const { return tree; }
    QLineEdit* searchField() const { return search; }
    QListWidget* selectionList() const { return selection; }

signals:
    // The checks changed (as a filter: the filter changed).
    void selectionChanged();

private:
    void refreshSummary();

    QPointer<CheckableEntityModel> model;
    QString title;
    Layout layout;
    QString emptyText;
    bool asFilter = false;
    QLabel* titleLabel = nullptr;
    QLineEdit* search = nullptr;
    QTreeView* tree = nullptr;
    QSortFilterProxyModel* proxy = nullptr;
    QListWidget* selection = nullptr;
    QLabel* summary = nullptr;
    QToolButton* clearButton = nullptr;
};

} // namespace orvane::client::core
