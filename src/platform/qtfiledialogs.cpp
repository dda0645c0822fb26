/*
 * Runs Qt's file dialogs modally and turns the answer into a FolderItem, a null one on cancel.
 * Both dialogs ask startFolder where to open, and a confirmed choice leaves its folder in
 * m_lastFolder for the next dialog. A cancel leaves that memory as it was.
 */
#include "platform/qtfiledialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace tq {

// A folder that is not there would leave the dialog in the working folder.
QString QtFileDialogs::startFolder(const FolderItem& preferred) const {
    if (!preferred.isNull() && QFileInfo(preferred.path()).isDir())
        return QFileInfo(preferred.path()).absoluteFilePath();
    // Checked on disk again at each call, since the folder may have been removed or unmounted
    // after it was remembered.
    if (!m_lastFolder.isEmpty() && QFileInfo(m_lastFolder).isDir())
        return m_lastFolder;
    const QString documents =
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

FolderItem QtFileDialogs::GetSaveFolderItem(const FileType& type, const QString& defaultName,
                                            const FolderItem& startIn) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(type.dialogFilter());
    // A name typed without the extension still gets it, so the file is known by its type.
    dialog.setDefaultSuffix(type.primarySuffix().mid(1));
    dialog.setDirectory(startFolder(startIn));
    dialog.selectFile(defaultName);
    // The test for an empty list also protects constFirst() below, which needs at least one
    // element.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    // The folder that contains the file is kept, not the file: /home/a/run.txt leaves /home/a.
    m_lastFolder = QFileInfo(chosen).absolutePath();
    return FolderItem(chosen);
}

FolderItem QtFileDialogs::GetOpenFolderItem(const QList<FileType>& types) {
    QStringList filters;
    for (const FileType& t : types)
        filters << t.dialogFilter();
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    // With no argument the preferred folder is null, so the search begins at m_lastFolder.
    dialog.setDirectory(startFolder());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    m_lastFolder = QFileInfo(chosen).absolutePath();
    return FolderItem(chosen);
}

} // namespace tq
