#include "service/photo.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

namespace olk::service {

std::optional<QByteArray> cleanedPhoto(const QByteArray& upload)
{
    // Whole, from its start-of-image marker to its end-of-image marker: a
    // cut picture would decode with a grey end, and whatever follows the
    // end (another file, a page) is no part of a photo.
    if (!upload.startsWith("\xFF\xD8\xFF") || !upload.endsWith("\xFF\xD9")) {
        return std::nullopt;
    }
    QBuffer in;
    in.setData(upload);
    if (!in.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QImageReader reader(&in);
    reader.setDecideFormatFromContent(true);
    // The size comes from the header, before anything is decoded: a small
    // file that claims a huge picture is refused without its memory.
    const QSize size = reader.size();
    if (reader.format() != "jpeg" || !size.isValid() || size.width() > kPhotoSideMost ||
        size.height() > kPhotoSideMost) {
        return std::nullopt;
    }
    const QImage picture = reader.read();
    if (picture.isNull() || picture.size() != size) {
        return std::nullopt;
    }
    QByteArray cleaned;
    QBuffer out(&cleaned);
    if (!out.open(QIODevice::WriteOnly)) {
        return std::nullopt;
    }
    // The pixels alone: a picture made from them carries none of the
    // upload's texts, comments or colour profile.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const QImage pixels = QImage(rgb.constBits(), rgb.width(), rgb.height(), rgb.bytesPerLine(),
                                 QImage::Format_RGB32)
                              .copy();
    QImageWriter writer(&out, "jpeg");
    writer.setQuality(90);
    if (!writer.write(pixels)) {
        return std::nullopt;
    }
    return cleaned;
}

}  // namespace olk::service
