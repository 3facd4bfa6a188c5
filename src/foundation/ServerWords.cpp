#include "foundation/ServerWords.h"

#include <opencc/opencc.h>

#include <memory>

#include "engine/Log.h"
#include "foundation/GameEngine.h"

namespace {

/// Taiwan's forms, as the client's own traditional texts and lettering have them.
constexpr char kToTraditional[] = "s2tw.json";

const opencc_t kNoConverter = reinterpret_cast<opencc_t>(-1);

class Converter {
public:
    Converter() : m_handle(opencc_open(kToTraditional)) {
        if (m_handle == kNoConverter) {
            engine::logWarning("the server's words stay in simplified characters: ", opencc_error());
        }
    }
    ~Converter() {
        if (m_handle != kNoConverter) opencc_close(m_handle);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    std::string Convert(std::string_view text) const {
        if (m_handle == kNoConverter) return std::string(text);
        const std::unique_ptr<char, decltype(&opencc_convert_utf8_free)> converted(
            opencc_convert_utf8(m_handle, text.data(), text.size()), opencc_convert_utf8_free);
        return converted ? std::string(converted.get()) : std::string(text);
    }

private:
    opencc_t m_handle;
};

}  // namespace

std::string ServerWordsForReader(std::string_view text) {
    if (text.empty() || IsSimplifiedChinese()) return std::string(text);
    // Opened at the first use, which is on the engine's thread, and kept till the program ends.
    static const Converter converter;
    return converter.Convert(text);
}
