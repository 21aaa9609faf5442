#include "libs/core/widgets/EntitySelector.h"

#include "libs/core/models/CheckableEntityModel.h"
#include "libs/entity/Entity.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSortFilterProxyModel>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <stdexcept>

namespace orvane::client::core {

namespace {

EntitySelector::Layout toLayout(int value)
{
    if (value < EntitySelector::Compact || value > EntitySelector::TitledWithSelection)
        throw std::invalid_argument("Unknown entity selector layout: " + std::to_string(value));
    return static_cast<EntitySelector::Layout>(value);
}

} // namespace

EntitySelector::EntitySelector(CheckableEntityModel* model, const QString& title, int layout, QWidget* parent)
    : EntitySelector(model, title, toLayout(layout), parent)
{
}

EntitySelector::EntitySelector(CheckableEntityModel* model, const QString& title, Layout layout, QWidget* parent)
    : QWidget(parent)
    , model(model)
    , title(title)
    , layout(layout)
{
    if (!model)
        throw std::invalid_argument("An entity selector needs a model");

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);

    titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("entitySelectorTitle"));
    titleLabel->setVisible(layout != Compact);
    box->addWidget(titleLabel);

    auto* summaryRow = new QHBoxLayout;
    summary = new QLabel(this);
    summary->setObjectName(QStringLiteral("entitySelectorSummary"));
    clearButton = new QToolButton(this);
    clearButton->setText(tr("Clear"));
    summaryRow->addWidget(summary, 1);
    summaryRow->addWidget(clearButton);
    box->addLayout(summaryRow);
    summary->setVisible(false);
    clearButton->setVisible(false);

    search = new QLineEdit(this);
    search->setPlaceholderText(tr("Search"));
    search->setClearButtonEnabled(true);
    box->addWidget(search);

    proxy = new QSortFilterProxyModel(this);
    proxy->setSourceModel(model);
    proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy->setRecursiveFilteringEnabled(true);
    proxy->setFilterKeyColumn(0);

    tree = new QTreeView(this);
    tree->setModel(proxy);
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(true);
    tree->setUniformRowHeights(true);
    box->addWidget(tree, 1);

    if (layout == TitledWithSelection) {
        selection = new QListWidget(this);
        selection->setObjectName(QStringLiteral("entitySelectorSelection"));
        box->addWidget(selection);
    }

    connect(search, &QLineEdit::textChanged, proxy, &QSortFilterProxyModel::setFilterFixedString);
    connect(search, &QLineEdit::textChanged, tree, [this](const QString& text) {
        if (!text.isEmpty())
            tree->expandAll();
    });
    connect(clearButton, &QToolButton::clicked, model, &CheckableEntityModel::clearChecked);
    connect(model, &CheckableEntityModel::checkedChanged, this, [this]() {
        refreshSummary();
        emit selectionChanged();
    });
    refreshSummary();
}

void EntitySelector::setEmptyText(const QString& text)
{
    emptyText = text;
    refreshSummary();
}

void EntitySelector::setAsFilter(bool filter)
{
    asFilter = filter;
    summary->setVisible(filter);
    clearButton->setVisible(filter);
    refreshSummary();
}

QString EntitySelector::summaryText() const
{
    if (!model)
        return emptyText;
    const int count = model->getCheckedItemCount();
    if (count == 0)
        return emptyText;
    if (count == 1) {
        const auto entities = model->getCheckedEntities();
        if (!entities.isEmpty()) {
            const QModelIndex index = model->indexOfEntity(entities.front());
            if (index.isValid())
                return index.data().toString();
        }
    }
    return tr("%n selected", nullptr, count);
}

void EntitySelector::refreshSummary()
{
    summary->setText(summaryText());
    clearButton->setEnabled(model && model->getCheckedItemCount() > 0);
    if (!selection || !model)
        return;
    selection->clear();
    for (const auto& entity : model->getCheckedEntities()) {
        const QModelIndex index = model->indexOfEntity(entity);
        selection->addItem(index.isValid() ? index.data().toString() : QString::number(entity->getId()));
    }
}

} // namespace orvane::client::core

#include "moc_EntitySelector.cpp"
