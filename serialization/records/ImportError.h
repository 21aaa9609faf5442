#pragma once

#include "serialization/records/ImportErrorErrors.h"
#include "serialization/values/FieldTable.h"

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>

#include <optional>

namespace orvane::common {

// The outcome of checking an import file before importing it.
struct ImportError
{
    QList<ImportErrorErrors> errors_;
    int toCreate_ = 0;
    int toUpdate_ = 0;
    QString importLanguage_;

    // Whether a finding forbids the import. All but three codes do: no error, a row that would be
    // created instead of updated (the operator confirms it) and an unknown column (a warning).
    bool hasCriticalError() const
    {
        for (const ImportErrorErrors& error : errors_)
            if (isCritical(error.code_))
                return true;
        return false;
    }
    // The cell (row, column) of the first finding with the code, if there is one.
    std::optional<QPair<int, int>> findError(ImportExportErrorCodes code) const
    {
        for (const ImportErrorErrors& error : errors_)
            if (error.code_ == code)
                return QPair<int, int>(error.row_, error.column_);
        return std::nullopt;
    }
    // The cells of every finding with the code, in order.
    QList<QPair<int, int>> findErrors(ImportExportErrorCodes code) const
    {
        QList<QPair<int, int>> cells;
        for (const ImportErrorErrors& error : errors_)
            if (error.code_ == code)
                cells.append({error.row_, error.column_});
        return cells;
    }
    QList<ImportErrorErrors> getErrorsByCode(ImportExportErrorCodes code) const
    {
        QList<ImportErrorErrors> found;
        for (const ImportErrorErrors& error : errors_)
            if (error.code_ == code)
                found.append(error);
        return found;
    }
    static bool isCritical(ImportExportErrorCodes code)
    {
        return code != ImportExportErrorCodes::NoError && code != ImportExportErrorCodes::CreatorFoundNonexistantEntity
               && code != ImportExportErrorCodes::UnknownColumn;
    }

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, errors_),
            ORVANE_FIELD(Archive, toCreate_),
            ORVANE_FIELD(Archive, toUpdate_),
            ORVANE_FIELD(Archive, importLanguage_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::ImportError)
