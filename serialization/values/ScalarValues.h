#pragma once

#include "libs/serialization/Json.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QUuid>

#include <string>

// Texts of the Qt scalar kinds (minimal-value hooks of the JSON archives; the archive
// argument only selects the overload). Declared where the Qt types live, for lookup.
std::string save_minimal(const cereal::JSONOutputArchive&, const QString& value);
std::string save_minimal(const cereal::JSONOutputArchive&, const QByteArray& value);
std::string save_minimal(const cereal::JSONOutputArchive&, const QUuid& value);
std::string save_minimal(const cereal::JSONOutputArchive&, const QDate& value);
std::string save_minimal(const cereal::JSONOutputArchive&, const QTime& value);
std::string save_minimal(const cereal::JSONOutputArchive&, const QDateTime& value);
void load_minimal(const cereal::JSONInputArchive&, QString& value, const std::string& text);
void load_minimal(const cereal::JSONInputArchive&, QByteArray& value, const std::string& text);
void load_minimal(const cereal::JSONInputArchive&, QUuid& value, const std::string& text);
void load_minimal(const cereal::JSONInputArchive&, QDate& value, const std::string& text);
void load_minimal(const cereal::JSONInputArchive&, QTime& value, const std::string& text);
void load_minimal(const cereal::JSONInputArchive&, QDateTime& value, const std::string& text);

namespace orvane::serialization {

// Each writer writes one JSON string under the pending name; each reader reads one
// JSON string (the named member, or the value at the read position).
cereal::JSONOutputArchive& saveQString(cereal::JSONOutputArchive& ar, const QString& value);
cereal::JSONOutputArchive& saveQByteArray(cereal::JSONOutputArchive& ar, const QByteArray& value);
cereal::JSONOutputArchive& saveQUuid(cereal::JSONOutputArchive& ar, const QUuid& value);
cereal::JSONOutputArchive& saveQDate(cereal::JSONOutputArchive& ar, const QDate& value);
cereal::JSONOutputArchive& saveQTime(cereal::JSONOutputArchive& ar, const QTime& value);
cereal::JSONOutputArchive& saveQDateTime(cereal::JSONOutputArchive& ar, const QDateTime& value);
cereal::JSONInputArchive& loadQString(cereal::JSONInputArchive& ar, QString& value);
cereal::JSONInputArchive& loadQByteArray(cereal::JSONInputArchive& ar, QByteArray& value);
cereal::JSONInputArchive& loadQUuid(cereal::JSONInputArchive& ar, QUuid& value);
cereal::JSONInputArchive& loadQDate(cereal::JSONInputArchive& ar, QDate& value);
cereal::JSONInputArchive& loadQTime(cereal::JSONInputArchive& ar, QTime& value);
cereal::JSONInputArchive& loadQDateTime(cereal::JSONInputArchive& ar, QDateTime& value);

// The values of the texts above, also for readers that work without an archive.
void valueFromText(const std::string& text, QString& value);
void valueFromText(const std::string& text, QByteArray& value);
void valueFromText(const std::string& text, QUuid& value);
void valueFromText(const std::string& text, QDate& value);
void valueFromText(const std::string& text, QTime& value);
void valueFromText(const std::string& text, QDateTime& value);

// Writes a string under the pending name (or as the next array element).
void saveText(cereal::JSONOutputArchive& ar, const std::string& text);
// Reads the string at the pending name or the read position.
std::string loadText(cereal::JSONInputArchive& ar);

} // namespace orvane::serialization
