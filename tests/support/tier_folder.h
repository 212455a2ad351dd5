// A private assets folder for the tier table: while it lives, the text resources come from a fresh temporary
// folder and the table is unloaded, so the next lookup reads what the test wrote.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "game/levelgen/levels.h"
#include "platform/storage/resources.h"
#include "support/temp_dir.h"
#include "support/tiers.h"

namespace testing_support {

class TierFolder {
public:
    TierFolder() : savedRoot_(platform::Resources::AssetsRoot()) {
        std::filesystem::create_directories(Folder());
        platform::Resources::SetAssetsRoot(dir_.Path());
        Levels::tiers.reset();
    }
    ~TierFolder() {
        Levels::tiers.reset();
        platform::Resources::SetAssetsRoot(savedRoot_);
    }
    TierFolder(const TierFolder&) = delete;
    TierFolder& operator=(const TierFolder&) = delete;

    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(Folder() / name) << text;
    }
    void Write(const std::string& name, const LevelTierDataSet& tier) const {
        WriteTierFile(Folder() / name, tier);
    }
    // Under the name a save gives it.
    void Write(const LevelTierDataSet& tier) const { WriteTierFileIn(Folder(), tier); }
    [[nodiscard]] std::filesystem::path Folder() const {
        return std::filesystem::path(dir_.Path()) / "Resources" / "Levels";
    }

private:
    TempDir dir_;
    std::string savedRoot_;
};

}  // namespace testing_support
