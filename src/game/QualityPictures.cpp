/*
 * Fills a picture name's pattern with a quality's colour word and looks up the path.
 */
#include "game/QualityPictures.h"

#include "core/config/Config.h"
#include "core/tables/Resources.h"
#include "engine/base/Format.h"

namespace Quillmoor {

std::string QualityPictures::find(const char* pattern, int quality) {
    const auto& words = Config::Pet::QualityColorNamesPinYin;
    // Qualities count from 1 but the words from 0, so quality 1 takes words[0].
    if (quality < 1 || quality > std::ssize(words)) return {};
    return findResource(ResourceKind::CommonPicture, Tavin::formatText(pattern, words[quality - 1]));
}

}  // namespace Quillmoor
