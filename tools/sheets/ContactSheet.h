#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/harness/HeadlessGame.h"

namespace dornquill {

/// Takes screenshots into FOLDER/NAME/, and tiles them at half size on the pages FOLDER/NAME-1.png and so on. Throws
/// if FOLDER/NAME/ cannot be made.
class ContactSheet {
 public:
  ContactSheet(const std::filesystem::path& folder, const std::string& name);

  void addShot(HeadlessGame& game);
  const std::string& lastShot() const { return shots_.back(); }
  void writePages(Graphics& graphics) const;

 private:
  std::filesystem::path shotFolder_;
  std::vector<std::string> shots_;
};

}  // namespace dornquill
