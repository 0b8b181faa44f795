#pragma once

#include <QByteArray>
#include <QString>

/// Starts the maker's products and their store pages. The launching functions tell whether anything
/// was opened.
namespace Brevant::TarnLauncher {

bool IsArdelleInstalled();
bool IsQuillonInstalled();

/// Starts the product through its URI scheme, or opens its store page when it is not installed.
bool LaunchArdelle(const QString& parameters);
bool LaunchQuillon(const QString& parameters);

bool OpenArdelleStorePage();
bool OpenQuillonStorePage();

/// Writes an appointment to a temporary file and offers it for sharing.
bool ShareIcs(const QString& fileName, const QByteArray& data);

/// Writes a file into the temporary folder, replacing one of the same name, and returns its path.
/// The name may come from outside: it cannot lead out of that folder.
QString WriteTemporaryFile(const QString& fileName, const QByteArray& data);

} // namespace Brevant::TarnLauncher
