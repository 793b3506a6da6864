#include "engine/ContentPath.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine {

std::optional<std::filesystem::path> ContentPath::Within(const std::filesystem::path& folder, std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return std::nullopt;
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t slash = std::min(name.find('/', start), name.size());
        if (name.substr(start, slash - start) == "..") return std::nullopt;
        start = slash + 1;
    }
    return folder / std::filesystem::path(std::string(name));
}

bool ContentPath::IsFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::optional<std::string> ContentPath::ReadRegularFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace engine
