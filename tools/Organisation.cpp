/*
 * Makes up an organisation from a random stream: its name, the departments it lists and, for
 * institutions, a site number that fixes its address. randomOrganisation draws a share out of 1000
 * to choose the kind, then takes the words from static lists that are converted to the code page
 * once. The caller replays the same stream to get the same organisation again, so the order of
 * draws, the order of the lists and the size argument all affect the result.
 */
#include "tools/Organisation.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "tools/AnsiTexts.h"
#include "tools/PersonNames.h"
#include "tools/WeightedChoice.h"

namespace spravka::tools {

namespace {

// A kind of organisation with the departments it lists.
struct Kind {
    // Empty for entrepreneurs, whose names are put together from PersonNames, so pickOf must not
    // be called on that list.
    std::vector<AnsiString> names;  // whole names, or what comes before a number or a quoted brand
    // Never empty, because someDepartments keeps the first one and draws a count from the size.
    std::vector<AnsiString> departments;
    // This is the limit for a small city; randomOrganisation multiplies it by up to 4.
    int lastNumber = 0;  // numbered kinds: АПТЕКА № 1 .. № lastNumber
};

const std::vector<AnsiString>& brands() {
    static const std::vector<AnsiString> list = ansiTexts({
        "ВЕКТОР",     "ГОРИЗОНТ", "ЭЛЕКТРОН",  "СТРОЙМАСТЕР", "АГРОСНАБ",    "ТЕХНОСЕРВИС", "ВЕЛЕМИРТОРГ", "РАССВЕТ",
        "ЗАРЯ",       "МЕРИДИАН", "АЛЬЯНС",    "ПРОГРЕСС",    "ЛИДЕР",       "КРИСТАЛЛ",    "ФЕНИКС",      "ОРИОН",
        "СЕВЕРСТРОЙ", "ТЕПЛОКОМ", "АВТОТРАНС", "ЭНЕРГИЯ",     "МАГИСТРАЛЬ",  "ГАРАНТ",      "ВОЛНА",       "СОЮЗ",
        "ИСКРА",      "СТИМУЛ",   "ДЕЛЬТА",    "ОМЕГА",       "ТРИУМФ",      "ВЕЛЕМИР-ЛЕС", "СТРОЙИНВЕСТ", "ПРОМСВЯЗЬ",
        "ЛУЧ",        "ВИТЯЗЬ",   "ЯНТАРЬ",    "КОНТИНЕНТ",   "ПЕРСПЕКТИВА", "БАСТИОН",     "ОЛИМП",       "АРСЕНАЛ",
    });
    return list;
}

const std::vector<AnsiString>& shopNames() {
    static const std::vector<AnsiString> list = ansiTexts({
        "ВСТРЕЧА", "ЛОКОН",       "ВЕЛЕМИРСК", "ЛАСТОЧКА",  "БЕРЁЗКА",  "РОМАШКА",   "ТЕРЕМОК",        "УЮТ",
        "СКАЗКА",  "ОГОНЁК",      "ВИКТОРИЯ",  "ЮБИЛЕЙНЫЙ", "ПРОДУКТЫ", "ХОЗТОВАРЫ", "ЗОЛОТОЙ КЛЮЧИК", "ТРИ МЕДВЕДЯ",
        "ЗАРЕЧЬЕ", "ВОЛОДАРСКИЙ", "СИРЕНЬ",    "КАЛИНКА",
    });
    return list;
}

struct Kinds {
    // The position in numbered becomes part of an institution's site, so reordering the kinds
    // moves institutions to other addresses.
    Kind company, municipal, numbered[10], shop, entrepreneur;
};

const Kinds& kinds() {
    static const Kinds all = [] {
        Kinds k;
        k.company = {ansiTexts({"ООО", "ЗАО", "ОАО"}),
                     ansiTexts({"приёмная", "бухгалтерия", "отдел кадров", "отдел снабжения", "склад", "директор"})};
        // The position of a name here gives its site number, so the order matters as it does for
        // the numbered kinds.
        k.municipal = {ansiTexts({"МУП \"ВОДОКАНАЛ\"", "МУП \"ТЕПЛОСЕТЬ\"", "МУП \"ГОРЭЛЕКТРОСЕТЬ\"",
                                  "МУП \"ЖИЛКОМСЕРВИС\"", "МУП \"ГОРТРАНС\"", "МУП \"ВЕЛЕМИРСКИЙ ХЛЕБОЗАВОД\"",
                                  "АДМИНИСТРАЦИЯ ГОРОДА ВЕЛЕМИРСКА", "ВЕЛЕМИРСКИЙ ТРАКТОРНЫЙ ЗАВОД",
                                  "ГОРОДСКАЯ БОЛЬНИЦА № 1", "ЖЕЛЕЗНОДОРОЖНЫЙ ВОКЗАЛ", "ДВОРЕЦ КУЛЬТУРЫ \"ЮНОСТЬ\""}),
                       ansiTexts({"приёмная", "диспетчерская", "бухгалтерия", "аварийная служба", "справочная",
                                  "абонентский отдел"})};
        k.numbered[0] = {ansiTexts({"АПТЕКА"}), ansiTexts({"справочная", "заведующая"}), 40};
        k.numbered[1] = {ansiTexts({"ШКОЛА"}), ansiTexts({"приёмная", "учительская", "директор", "вахта"}), 30};
        k.numbered[2] = {ansiTexts({"ДЕТСКИЙ САД"}), ansiTexts({"заведующая", "медицинский кабинет"}), 50};
        k.numbered[3] = {ansiTexts({"ПОЛИКЛИНИКА"}), ansiTexts({"регистратура", "справочная", "главный врач"}), 6};
        k.numbered[4] = {ansiTexts({"БИБЛИОТЕКА"}), ansiTexts({"абонемент", "читальный зал"}), 12};
        k.numbered[5] = {ansiTexts({"ОТДЕЛЕНИЕ СВЯЗИ"}), ansiTexts({"начальник отделения", "доставка"}), 25};
        k.numbered[6] = {ansiTexts({"МАГАЗИН"}), ansiTexts({"директор", "товаровед"}), 80};
        k.numbered[7] = {ansiTexts({"ПАРИКМАХЕРСКАЯ"}), ansiTexts({"администратор"}), 15};
        k.numbered[8] = {ansiTexts({"ПОЖАРНАЯ ЧАСТЬ"}), ansiTexts({"дежурный"}), 4};
        k.numbered[9] = {ansiTexts({"ЖЭК"}), ansiTexts({"диспетчерская", "мастер", "бухгалтерия"}), 20};
        k.shop = {ansiTexts({"МАГАЗИН", "КАФЕ", "САЛОН КРАСОТЫ", "АТЕЛЬЕ", "РЕСТОРАН", "ГОСТИНИЦА", "АВТОСЕРВИС"}),
                  ansiTexts({"администратор", "директор", "заказы"})};
        k.entrepreneur = {{}, ansiTexts({"магазин", "мастерская", "офис"})};
        return k;
    }();
    return all;
}

// Returns a reference into the list, which must therefore outlive the result and must not be
// empty, since below(0) would divide by zero.
template <typename List>
const auto& pickOf(const List& list, SplitMix64& random) {
    return list[random.below(std::size(list))];
}

AnsiString quoted(const AnsiString& text) {
    return "\"" + text + "\"";
}

AnsiString number(int value) {
    return system::ansiFromUtf8("№ ") + std::to_string(value);
}

// Up to three departments of the kind, the first always among them.
std::vector<AnsiString> someDepartments(const Kind& kind, SplitMix64& random) {
    std::vector<AnsiString> departments = kind.departments;
    // The count runs from 1 to 3, or to the number of departments if that is smaller; a kind with
    // a single department gives 1.
    std::size_t count = 1 + random.below(std::min<std::size_t>(3, departments.size()));
    // Only the places after the first are shuffled, and only as far as needed. For a school with
    // four departments and a count of 3, place 1 is swapped with one of 1 to 3, then place 2 with
    // 2 or 3, so none is listed twice.
    for (std::size_t i = 1; i < count; ++i)
        std::swap(departments[i], departments[i + random.below(departments.size() - i)]);
    departments.resize(count);
    return departments;
}

}  // namespace

Organisation randomOrganisation(SplitMix64& random, std::size_t size) {
    const Kinds& k = kinds();
    // Of 1000 organisations about 400 are companies, 3 municipal, 147 numbered institutions, 280
    // shops and similar businesses, and 170 entrepreneurs.
    const int share = int(random.below(1000));
    if (share < 400) {
        const Kind& kind = k.company;
        return {pickOf(kind.names, random) + " " + quoted(pickOf(brands(), random)), someDepartments(kind, random)};
    }
    if (share < 403) {
        const Kind& kind = k.municipal;
        const std::size_t which = random.below(kind.names.size());
        // Adding 1 keeps the first name from getting site 0, which means no fixed address.
        return {kind.names[which], someDepartments(kind, random), 1 + which};
    }
    if (share < 550) {
        const std::size_t which = random.below(std::size(k.numbered));
        const Kind& kind = k.numbered[which];
        // The division rounds down and is then clamped: 100,000 subscribers give 1, 600,000 give 2
        // and 5,000,000 give 4, so pharmacies are numbered up to 40, 80 and 160.
        const int scale = int(std::clamp<std::size_t>(size / 250'000, 1, 4));
        const int n = random.between(1, kind.lastNumber * scale);
        // The kind goes above the low 16 bits and the number, at most 320, into them. АПТЕКА № 12
        // gets 65536 + 12 = 65548 and ШКОЛА № 12 gets 131084, well clear of the municipal sites 1
        // to 11.
        return {kind.names.front() + " " + number(n), someDepartments(kind, random), (which + 1) << 16 | unsigned(n)};
    }
    if (share < 830) {
        const Kind& kind = k.shop;
        // No site is set, so the same shop name in two entries may stand at two addresses.
        return {pickOf(kind.names, random) + " " + quoted(pickOf(shopNames(), random)), someDepartments(kind, random)};
    }
    static const WeightedChoice surnameChoice(surnames().size(), 20);
    // First names are drawn evenly here, while the surname follows the weighted choice.
    const MaleName& name = pickOf(maleNames(), random);
    const MaleName& father = pickOf(maleNames(), random);
    // Taking element 0 as an initial works because the code page holds a letter in one byte; in
    // UTF-8 it would be half a Cyrillic letter. The result reads like "ИП ИВАНОВ П. С.".
    AnsiString owner = system::ansiFromUtf8("ИП ") + surnames()[surnameChoice.pick(random)] + " " + name.name[0] +
                       ". " + father.sonsPatronymic[0] + ".";
    return {owner, someDepartments(k.entrepreneur, random)};
}

}  // namespace spravka::tools
