/*
 * Saves numbered screenshots of a game and later tiles them on pages, ten to a page. addShot only
 * records paths and writes files; writePages loads those files again, so they must still be there,
 * and prints each page's path.
 */
#include "tools/sheets/ContactSheet.h"

#include <iostream>
#include <stdexcept>

namespace dornquill {
namespace {

constexpr std::size_t kColumns = 5;
constexpr std::size_t kRows = 2;
constexpr float kThumbnailScale = 0.5f;
constexpr Size kCell{388, 644};
constexpr Size kPage{kCell.width * kColumns, kCell.height* kRows};

Vec2 cornerOfCell(std::size_t index) {
  // Rows are counted from the greatest y down: index 0 lands at (2, 646), index 7 at (778, 2).
  const std::size_t row = kRows - 1 - index / kColumns;
  return {static_cast<float>(index % kColumns) * kCell.width + 2, static_cast<float>(row) * kCell.height + 2};
}

}  // namespace

ContactSheet::ContactSheet(const std::filesystem::path& folder, const std::string& name) : shotFolder_(folder / name) {
  // A folder that exists already also gives false, but without an error, so both are asked.
  if (std::error_code error; !std::filesystem::create_directories(shotFolder_, error) && error) {
    throw std::runtime_error("cannot make the folder \"" + shotFolder_.string() + "\": " + error.message());
  }
}

void ContactSheet::addShot(HeadlessGame& game) {
  const std::string number = std::to_string(shots_.size() + 1);
  shots_.push_back(shotFolder_ / ((number.size() == 1 ? "0" : "") + number + ".png"));
  game.shot(shots_.back());
}

void ContactSheet::writePages(Graphics& graphics) const {
  for (std::size_t next = 0, pageNumber = 1; next < shots_.size(); ++pageNumber) {
    // Owns the textures that the page holds as bare pointers, so it has to last until savePicture
    // is done.
    std::vector<TexturePtr> thumbnails;
    DrawList page;
    page.window = kPage;
    while (next < shots_.size() && thumbnails.size() < kColumns * kRows) {
      const Affine toPage = Affine::placing(cornerOfCell(thumbnails.size()), 0, {kThumbnailScale, kThumbnailScale});
      Texture* shot = thumbnails.emplace_back(graphics.loadPicture(shots_[next++])).get();
      page.add({shot, {0, 0, shot->size().width, shot->size().height}, toPage, Color{}});
    }
    const std::string path = shotFolder_.string() + "-" + std::to_string(pageNumber) + ".png";
    graphics.savePicture(page, kPage, path);
    std::cout << path << '\n';
  }
}

}  // namespace dornquill
