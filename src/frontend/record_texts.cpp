#include "frontend/record_texts.h"

namespace vullo::frontend {
namespace {

std::string days(int n, bool nl) {
    return std::to_string(n) + (nl ? (n == 1 ? " dag" : " dagen") : (n == 1 ? " day" : " days"));
}

}  // namespace

RecordTexts recordTexts(const PlayRecord& record, std::int64_t today, Language language) {
    const bool nl = language == Language::dutch;
    RecordTexts t;
    t.title = nl ? "Statistieken" : "Statistics";
    for (const SizeRecord& s : record.sizes()) {
        const std::string dim = std::to_string(s.dim);
        t.lines.push_back(dim + " \u00d7 " + dim + (nl ? ", niveau " : ", level ") + std::to_string(s.level) + ": " +
                          std::to_string(s.solved) + (nl ? " opgelost, beste " : " solved, best ") +
                          minutesSecondsText(s.bestMs) + (nl ? ", gemiddeld " : ", average ") +
                          minutesSecondsText(s.averageMs()) + ", " + std::to_string(s.hints) +
                          (s.hints == 1 ? " hint" : " hints"));
    }
    if (t.lines.empty()) t.lines.push_back(nl ? "nog geen puzzel opgelost" : "no puzzle solved yet");
    t.daily = (nl ? "puzzel van de dag: reeks " : "puzzle of the day: streak ") +
              days(record.currentStreak(today), nl) + (nl ? ", langste " : ", longest ") +
              days(record.longestStreak(), nl);
    return t;
}

}  // namespace vullo::frontend
