#pragma once
// A small in-app share sheet: the desktop has no standard one. It offers to
// copy the shared content, save the files to the Downloads folder and show
// them in the file manager, and says what came of it.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace qv::host {

struct SharedFile {
    QString path;
    QString mimeType;
};

class ShareSheetController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString subject READ subject CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QStringList fileNames READ fileNames CONSTANT)
    // What the last action did ("Saved to Downloads as ..."), or why it failed.
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY statusChanged)
    Q_PROPERTY(bool hasFiles READ hasFiles CONSTANT)
public:
    ShareSheetController(QList<SharedFile> files, QString subject, QString text, QObject *parent = nullptr);

    QString subject() const { return m_subject; }
    QString text() const { return m_text; }
    QStringList fileNames() const;
    QString status() const { return m_status; }
    bool failed() const { return m_failed; }
    bool hasFiles() const { return !m_files.isEmpty(); }
    // Copies saved to the Downloads folder, in the order of the files.
    QStringList savedPaths() const { return m_savedPaths; }

    // Puts the first image (when there is one), the file links and the text
    // on the clipboard.
    Q_INVOKABLE void copy();
    // Copies every file into the Downloads folder under a free name.
    Q_INVOKABLE bool saveToDownloads();
    // Shows the saved copies (or, before saving, the files) in the file manager.
    Q_INVOKABLE void showInFolder();
    Q_INVOKABLE void close();

    // A name in `folder` for `fileName` that no file uses yet: "name.png",
    // then "name (1).png", "name (2).png", ...
    static QString freeFileName(const QString &folder, const QString &fileName);

signals:
    void statusChanged();
    void closed();

private:
    void setStatus(const QString &status, bool failed = false);

    QList<SharedFile> m_files;
    QString m_subject;
    QString m_text;
    QString m_status;
    bool m_failed = false;
    QStringList m_savedPaths;
    bool m_closed = false;
};

} // namespace qv::host
