#include "engine/render/SpriteFrameCache.h"

#include "engine/base/Log.h"

namespace eng {

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache* instance = new SpriteFrameCache();
    return *instance;
}

int SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistFile) {
    logPrint(LogPriority::Warn, kEngineLogTag, "sprite sheets are not read yet: \"%s\"", plistFile.c_str());
    return 0;
}

const SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : &it->second;
}

void SpriteFrameCache::removeAll() { frames_.clear(); }

} // namespace eng
