/*
 * Finds an executable in a folder by comparing names without regard to case, with or without
 * ".exe", and starts a program detached, with its own folder as the working folder.
 */
#include "platform/process.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace plat {

std::string FindExecutable(const std::string& folder, const std::string& name) {
    QDir dir(QString::fromStdString(folder));
    if (!dir.exists()) return {};
    const QString bare = QString::fromStdString(name);
    const QString withExe = bare + QStringLiteral(".exe");
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& f : entries) {
        const QString n = f.fileName();
        if (n.compare(bare, Qt::CaseInsensitive) != 0 &&
            n.compare(withExe, Qt::CaseInsensitive) != 0)
            continue;
        // A matching entry that is not executable is skipped and the search goes on, so the first
        // executable match listed wins.
        if (f.isExecutable()) return QDir::cleanPath(f.absoluteFilePath()).toStdString();
    }
    return {};
}

bool StartDetached(const std::string& path) {
    const QFileInfo f(QString::fromStdString(path));
    return QProcess::startDetached(f.absoluteFilePath(), {}, f.absolutePath());
}

}  // namespace plat
