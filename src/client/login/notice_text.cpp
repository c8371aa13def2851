/*
 * Splits the stored announcement at its first "@" and tells whether the in-game part is to be
 * shown.
 */
#include "client/login/login.h"
#include "client/screen.h"

namespace kiv {

NoticeText NoticeText::parse(std::string_view text) {
    NoticeText notice;
    const std::size_t at = text.find('@');
    // "News<b>Hi@Login." gives the title "News" and the login notice "Login". Without an "@", the
    // whole text serves as both notices.
    notice.inGame = text.substr(0, at);
    if (const std::size_t bracket = notice.inGame.find('<'); bracket != std::string::npos) {
        notice.title = notice.inGame.substr(0, bracket);
    }
    if (at == std::string_view::npos) {
        notice.login = text;
    } else {
        // The core closes the text with one spare character.
        const std::string_view rest = text.substr(at + 1);
        // Counts characters, not bytes, so a multi-byte character is not cut in half.
        notice.login = firstCharacters(rest, std::max(0, characterCount(rest) - 1));
    }
    return notice;
}

NoticeText NoticeText::stored() { return parse(settings().getString(setting::notice)); }

bool NoticeText::checkShow() const { return !inGame.empty() && inGame.find('#') == std::string::npos; }

}  // namespace kiv
