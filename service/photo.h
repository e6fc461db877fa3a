#pragma once

#include <QByteArray>
#include <optional>

namespace olk::service {

// A member's photo as the service keeps and serves it.
//
// An upload is taken only when it is one whole JPEG picture, from its
// start-of-image to its end-of-image marker, that decodes (by its content,
// whatever it claims) to at most kPhotoSideMost pixels a side;
// what is kept is that picture encoded anew, so nothing the sender put
// around or inside the picture (other data, markup, metadata) is ever
// served. Empty for anything else.
inline constexpr int kPhotoSideMost = 1024;
std::optional<QByteArray> cleanedPhoto(const QByteArray& upload);

}  // namespace olk::service
