#pragma once

#include <QImage>
#include <QString>

namespace tq {

// The kept copy of one picture.  The first call of picture() that finds the file in the
// resources folder reads it and keeps it for the rest of the run; later calls return that
// same picture and touch no file.  While the file is missing (or no resources folder
// exists, or the file is no picture) it returns a null image, keeps nothing, and looks
// again at the next call.
class PictureSlot {
public:
    explicit PictureSlot(QString fileName) : m_fileName(std::move(fileName)) {}
    PictureSlot(const PictureSlot&) = delete;
    PictureSlot& operator=(const PictureSlot&) = delete;

    const QImage& picture();

private:
    QString m_fileName;
    QImage m_picture;
};

} // namespace tq
