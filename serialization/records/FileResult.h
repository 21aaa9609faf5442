#pragma once

#include "serialization/records/FileResultBase.h"

#include <QMetaType>

namespace orvane::common {

// A file the server made for the client; its data travels through FileResultBase's table.
struct FileResult : public FileResultBase
{
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::FileResult)
