#include "pictures/pictureslot.h"

#include "platform/nilobjectexception.h"
#include "platform/picturefile.h"
#include "platform/resourcesfolder.h"

namespace tq {

const QImage& PictureSlot::picture() {
    // The animated pages ask many times a second: a kept picture is one test away.
    if (!m_picture.isNull())
        return m_picture;
    const FolderItem folder = ResourcesFolder();
    if (folder.isNull())
        return m_picture;
    const FolderItem file = folder.Child(m_fileName);
    if (file.isNull())
        throw NilObjectException("no item for the picture file " + m_fileName.toStdString());
    m_picture = OpenAsPicture(file);
    return m_picture;
}

} // namespace tq
