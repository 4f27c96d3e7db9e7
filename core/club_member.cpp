/*
 * Holds the fixed cast of the club and the traits derived from a character's id. roster is the one
 * list of characters and withID searches it, while isMale and hallFigureScale consult id lists of
 * their own and never the roster. A new character therefore has to be entered in up to three
 * places.
 */
#include "club_member.h"

#include <algorithm>
#include <array>

namespace {

// Exact comparison, so the case of letters matters.
bool isOneOf(std::string_view id, std::initializer_list<std::string_view> ids) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

// The local static is initialised once, even if several threads make the first call together, and
// lives until the program ends, so the reference may be kept.
const std::vector<ClubMember>& ClubMember::roster() {
    // Each line gives id, name, description, monogram and the korvane flag by position.
    static const std::vector<ClubMember> members{
        {"mira", "Мира", "Галеристка · тонкая оправа", "М", false},
        {"georgiy", "Георгий", "Коллекционер · тёмно-синий костюм", "Г", false},
        {"sofia", "София", "Пианистка · шёлк и золотая брошь", "С", false},
        {"buran", "Буран", "Корвейн · бархатный смокинг", "Б", true},
        {"timur", "Тимур", "Продюсер · графитовый кашемир", "Т", false},
        {"nika", "Ника", "Фотограф · бордовая кепка", "Н", false},
        {"daniel", "Даниэль", "Архитектор · замшевый пиджак", "Д", false},
        {"alina", "Алина", "Актриса · рыжие кудри", "А", false},
        {"roman", "Роман", "Издатель · очки и кашемировый шарф", "Р", false},
        {"leila", "Лейла", "Ювелир · изумрудный жакет", "Л", false},
        {"mark", "Марк", "Скульптор · тонкая золотая оправа", "М", false},
        {"arsen", "Арсен", "Кинорежиссёр · двубортный костюм", "А", false},
        {"vera", "Вера", "Куратор · молочный кашемир", "В", false},
        {"ilya", "Илья", "Дизайнер · шёлковый галстук", "И", false},
        {"nadezhda", "Надежда", "Меценатка · седина и красная оправа", "Н", false},
        {"tamara", "Тамара", "Реставратор · серебряная коса", "Т", false},
        {"oskar", "Оскар", "Антиквар · белая борода и жилет", "О", false},
        {"yuna", "Юна", "Режиссёр · светлая кашемировая толстовка", "Ю", false},
        {"samir", "Самир", "Дирижёр · серебряные виски", "С", false},
        {"kira", "Кира", "Художница · приталенная кожаная куртка", "К", false},
        {"viktor", "Виктор", "Винодел · седые брови и кардиган", "В", false},
        {"iney", "Иней", "Корвейн · очки и белый смокинг", "И", true},
        {"taya", "Тая", "Корвейн · сапфировый бархат", "Т", true},
        {"ded-sneg", "Дед Снег", "Корвейн · белая шерсть и шёлковый шарф", "Д", true},
        {"viola", "Виола", "Продюсер · сливовый костюм и золотые серьги", "В", false},
        {"henrik", "Хенрик", "Путешественник · синий бархатный пиджак", "Х", false},
        {"celeste", "Селеста", "Владелица галереи · жемчуг и золотистый костюм", "С", false},
        {"sever", "Север", "Корвейн · тёмная шерсть и зелёный смокинг", "С", true},
    };
    return members;
}

// An unknown or empty id gives none. The result is a copy, so changing it leaves the roster as it
// is.
std::optional<ClubMember> ClubMember::withID(std::string_view id) {
    const auto& members = roster();
    const auto found = std::find_if(members.begin(), members.end(),
                                    [id](const ClubMember& member) { return member.id == id; });
    if (found == members.end()) {
        return std::nullopt;
    }
    return *found;
}

// Only the ids that are not male are listed. Any other id counts as male, so a female character
// added to the roster must be added here too.
bool ClubMember::isMale(std::string_view id) {
    return !isOneOf(id, {"mira", "sofia", "nika", "alina", "leila", "vera", "nadezhda", "tamara", "yuna",
                         "kira", "taya", "viola", "celeste"});
}

// The lists do not overlap, so the order of the checks does not affect the result. The first two
// together hold the same 13 ids that isMale excludes; "taya" is there although her korvane flag is
// set, and gets 0.83 while the other four flagged characters get 1.0.
double ClubMember::hallFigureScale(std::string_view id) {
    if (isOneOf(id, {"mira", "nika", "alina", "vera", "yuna", "kira"})) {
        return 0.81;
    }
    if (isOneOf(id, {"sofia", "leila", "nadezhda", "tamara", "viola", "celeste", "taya"})) {
        return 0.83;
    }
    if (isOneOf(id, {"georgiy", "timur", "daniel", "ilya", "henrik"})) {
        return 0.91;
    }
    if (isOneOf(id, {"buran", "iney", "ded-sneg", "sever"})) {
        return 1.0;
    }
    // Everyone not listed above, such as "roman" or "viktor", and every id outside the roster.
    return 0.89;
}

// The span refers to the vector's own elements, so they are reordered in place and the vector's
// size stays the same.
void shuffleClubMembers(std::vector<ClubMember>& members, RandomSource& source) {
    shuffleElements(std::span<ClubMember>(members), source);
}
