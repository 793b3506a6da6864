/*
 * Holds the table behind a pointer in the engine context, where null means no entries; writing,
 * removal and lookup test that pointer before touching the table.
 */
#include "foundation/utils/BufferManager.hpp"

#include <memory>
#include <unordered_map>

#include "engine/Context.hpp"

namespace ZUV {
namespace {

using BufferTable = std::unordered_map<std::string, std::any>;

struct Buffer {
    std::unique_ptr<BufferTable> table;
};

std::unique_ptr<BufferTable>& buffer() {
    return engine::Context::Of<Buffer>().table;
}

}  // namespace

void BufferManager::SetVar(const std::string& key, std::any value) {
    if (!buffer()) buffer() = std::make_unique<BufferTable>();
    (*buffer())[key] = std::move(value);
}

void BufferManager::RemoveVar(const std::string& key) {
    if (!buffer()) return;
    buffer()->erase(key);
    // Without this reset, hasBuffer would keep answering true for an empty table.
    if (buffer()->empty()) buffer().reset();
}

bool BufferManager::hasBuffer() { return buffer() != nullptr; }

// The pointer leads into the table: inserting other keys leaves it valid, removing its own key
// does not.
const std::any* BufferManager::Find(const std::string& key) {
    if (!buffer()) return nullptr;
    auto found = buffer()->find(key);
    return found == buffer()->end() ? nullptr : &found->second;
}

}  // namespace ZUV
