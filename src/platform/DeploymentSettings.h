#pragma once

#include <QString>

/// Hosts, client ids, keys and the maker's addresses. resources/deployment.ini documents every key
/// and is compiled in; /etc/quillon/deployment.ini and then the user's own copy override it.
namespace Brevant::DeploymentSettings {

/// The value of "Section/Key"; empty when it is not set. Safe on any thread.
QString Get(const QString& key);

/// A base address, less any trailing slash, followed by `path`; empty when the base is not set.
QString GetUrl(const QString& key, const QString& path = {});

/// Where the user's own copy is looked for, to name in a message that asks for a setting.
QString UserFilePath();

/// Makes the next `Get` read the files again.
void Reload();

} // namespace Brevant::DeploymentSettings
