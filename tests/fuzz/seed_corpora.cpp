// Writes the seed corpora of the fuzzers of outside files, each file made by
// the system's own writer (or, for the older teacher files that it only
// reads, from their record layout; for setup.inf and the registry, which
// others write, as the tests write them), so that fuzzing starts from whole,
// valid files instead of a few random bytes:
//   seed_corpora <folder>
// fills <folder>/<target>/ and prints one line "<target> <max_len>" per
// target: the longest input worth trying, above the largest seed.
#include "cardindex/card_store.h"
#include "cardindex/karteikarte.h"
#include "cardindex/old_teacher_records.h"
#include "editor/name_list.h"
#include "model/plan_file.h"
#include "substitution/substitution_file.h"
#include "tools/demo_school.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

using bytes = std::vector<char>;

bytes read_file(const fs::path& name)
{
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& name, const bytes& content)
{
    std::ofstream out(name, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out)
        throw std::runtime_error("cannot write " + name.string());
}

// A two-letter code for n, "Aa", "Ba", ...
std::string code(int n) { return {static_cast<char>('A' + n % 26), static_cast<char>('a' + n / 26 % 26)}; }

void plan_seeds(const fs::path& folder)
{
    auto plan = std::make_unique<model::plantyp>();
    model::speichere_plan(*plan, (folder / "empty.vlm").string());

    // Every class taught in every period, a few split and dispensable
    // lessons, classes and times named, texts with bytes above 127.
    for (int d = 1; d <= model::tage; ++d)
        for (int p = 1; p <= model::stunden; ++p)
            for (int k = 1; k <= model::klassen_anzahl; ++k) {
                model::stundentyp& links = plan->linke_stunde(d, p, k);
                links.lehrer.assign(code(k * 7 + p * 3 + d));
                links.fach.assign((k + p) % 4 == 0 ? "fö" : "M");
                links.raum.assign(std::to_string(100 + (k * 5 + p) % 30));
                links.verzichtbar.assign((k + p) % 5 == 0 ? "v" : "");
                if ((k + p + d) % 3 == 0) {
                    model::stundentyp& rechts = plan->rechte_stunde(d, p, k);
                    rechts.lehrer.assign(code(k * 11 + p));
                    rechts.fach.assign("Sp");
                    rechts.raum.assign("tu");
                }
            }
    for (int k = 1; k <= model::klassen_anzahl; ++k) {
        plan->klasse(k).klasse.assign(std::to_string(5 + k % 6) + static_cast<char>('a' + k % 3));
        plan->klasse(k).klassenlehrer.assign(code(k));
        plan->klasse(k).wochenstunden.assign("30");
    }
    for (int p = 1; p <= model::zeiten_anzahl; ++p) {
        plan->zeit(p).beginn.assign(std::to_string(7 + p) + ":00");
        plan->zeit(p).ende.assign(std::to_string(7 + p) + ":45");
    }
    model::speichere_plan(*plan, (folder / "filled.vlm").string());

    // Length bytes above their fields' capacity, as a damaged file has them.
    plan->slot(1, 1, 1).lehrer.length = 255;
    plan->klasse(model::klassen_anzahl).klasse.length = 200;
    plan->zeit(model::zeiten_anzahl).ende.length = 11;
    model::speichere_plan(*plan, (folder / "damaged-lengths.vlm").string());

    std::cout << "fuzz_plan_file " << sizeof(model::plantyp) + 4096 << "\n";
}

// n cards through the card store, written by it to name.
void write_cards(int first, int n, const fs::path& name)
{
    auto kartei = std::make_unique<cardindex::lehrertyp>();
    for (int i = first; i < first + n; ++i) {
        kartei->leeren();
        kartei->karte.nachname.assign("Nachname " + std::to_string(1000 + i));
        kartei->karte.vorname.assign("Vorname");
        kartei->karte.kuerzel2.assign(code(i));
        kartei->karte.ist_lehrer = static_cast<std::uint8_t>(i % 2);
        kartei->karte.gesperrt[i % 6][i % 9] = 1;
        if (!kartei->einfuegen())
            throw std::runtime_error("the card store refused card " + std::to_string(i));
    }
    kartei->speichern(name.string());
}

void card_seeds(const fs::path& folder)
{
    write_cards(0, 1, folder / "one.int");
    // The store holds 200 cards; the 201st comes from a second file of the
    // same writer, so that the reader meets a file beyond its limit.
    write_cards(0, cardindex::max_karten, folder / "full.int");
    const fs::path rest = folder / "rest.int";
    write_cards(cardindex::max_karten, 1, rest);
    bytes over = read_file(folder / "full.int");
    const bytes last = read_file(rest);
    over.insert(over.end(), last.begin(), last.end());
    fs::remove(rest);
    write_file(folder / "over-limit.int", over);
    std::cout << "fuzz_card_file " << (cardindex::max_karten + 2) * sizeof(cardindex::karteikarte) << "\n";
}

// 201 records of an older file, one past what the card store takes.
template <typename Record, typename Fill>
void old_record_seeds(const fs::path& folder, const char* target, Fill fill)
{
    const int n = cardindex::max_karten + 1;
    bytes content;
    for (int i = 0; i < n; ++i) {
        Record satz{};
        fill(satz, i);
        const char* raw = reinterpret_cast<const char*>(&satz);
        content.insert(content.end(), raw, raw + sizeof satz);
    }
    write_file(folder / "over-limit.int", content);
    std::cout << target << " " << (n + 1) * sizeof(Record) << "\n";
}

void substitution_seeds(const fs::path& folder)
{
    substitution::vertretungstabelle vertretung{};
    for (int tag = 1; tag <= model::tage; ++tag)
        for (int stunde = 1; stunde <= model::stunden; ++stunde)
            if ((tag + stunde) % 2 == 0) {
                substitution::vertretungstyp& e = vertretung.eintrag(tag, stunde);
                e.klasse.assign("7a");
                e.fach.assign("M");
                e.raum.assign("12");
                e.vertreter.assign(code(tag * 9 + stunde));
            }
    substitution::speichere_vertretung((folder / "filled.vtp").string(), vertretung, "Ab");
    std::cout << "fuzz_substitution_file " << sizeof(substitution::vertretungsdatei) + 64 << "\n";
}

using text_files = std::vector<std::pair<std::string, std::string>>; // name, content

// Text files may grow to twice their largest seed, and at least to the
// fuzzer's own default length, so that long lines are tried too.
void text_seeds(const fs::path& folder, const char* target, const text_files& files)
{
    std::size_t longest = 0;
    for (const auto& [name, text] : files) {
        write_file(folder / name, bytes(text.begin(), text.end()));
        longest = std::max(longest, text.size());
    }
    std::cout << target << " " << std::max<std::size_t>(4096, 2 * longest) << "\n";
}

std::string text_of(const fs::path& name)
{
    const bytes content = read_file(name);
    return {content.begin(), content.end()};
}

// The demo school's name lists and plan as its generator writes them, and a
// list of the rows a list may hold besides, by the list's own writer.
void demo_seeds(const fs::path& root, const fs::path& name_lists, const fs::path& plans)
{
    const fs::path demo = root / "demo-school";
    fs::create_directories(demo);
    demo::schreibe_demo_schule(demo.string() + "/");
    editor::schreibe_namensliste((demo / "rows.int").string(), {{"Ku", "", false},
                                                               {"Ph", "Physik=Chemie", true},
                                                               {"Sp", "", true},
                                                               {"", "ohne K\xFCrzel", true},
                                                               {"\xD6k", "\xD6kologie", true},
                                                               {"", "", false}});
    text_files lists;
    for (const std::string_view name : {editor::faecher_datei, editor::raum_datei, std::string_view("rows.int")})
        lists.emplace_back(name, text_of(demo / name));
    text_seeds(name_lists, "fuzz_name_list", lists);
    fs::copy_file(demo / demo::plan_dateiname, plans / demo::plan_dateiname, fs::copy_options::overwrite_existing);
    fs::remove_all(demo);
}

// A medium with two programs and the DirectX installer, as the launcher's
// tests build it.
void setup_inf_seeds(const fs::path& folder)
{
    text_seeds(folder, "fuzz_setup_inf",
               {{"setup.inf", "[Plan]\r\nPROG1\\plan\r\nEXE01plan.exe\r\nVelmora Stundenplan\r\n"
                              "copy=\\daten\\schule.vlm\r\ncopy=\\daten\\namen.txt\r\nexec=doku\\liesmich.txt\r\n"
                              "exec=lizenz.txt\r\n\r\n[Kartei]\r\nPROG2\\kartei\r\nEXE02kartei.exe\r\nx\r\n"
                              "skipped line\r\ncopy=exec=x\r\nexec=\\Doku\\\xDC" "bung.txt\r\n\r\n"
                              "*direct-x*\r\nDXDIR\\directx\r\n[Ohne\r\n\x1a" "after the end\r\n"}});
}

// Registry files as installers write them and as the launcher's tests do:
// the program's key by its long and its short root name, quoted names and
// values, numbers and binary data, and key lines that cannot be read.
void registry_seeds(const fs::path& folder)
{
    const std::string key = "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\plan.exe";
    text_seeds(folder, "fuzz_registry",
               {{"installed.txt", "\xEF\xBB\xBF# installed programs\r\n[" + key + "]\r\nPath=/opt/velmora\r\n"},
                {"varied.txt", "; written by their installers\n"
                               "Path=/outside/any/key\n"
                               "[HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\PLAN.EXE\\]\n"
                               "  Leer  =   mit Blanks   \n"
                               "Quoted=\"  innen  \"\n"
                               "\"Name = mit\"=x\n"
                               "Zahl=dword:00000010\n"
                               "Daten=hex:01,02\n"
                               "Text=\"dword:1\"\n"
                               "kein Wert\n"
                               "[HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\kartei.exe\n"
                               "Path=/falsch\n"
                               "[HKCU\\Software\\\xC3\x9C" "bung] alt\n"
                               "[  ]\n"
                               "[" + key + "]\n"
                               "path=/first\n"
                               "Path=\"/opt/velmora\"\n"}});
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: seed_corpora <folder>\n";
        return 2;
    }
    const fs::path root = argv[1];
    const auto folder = [&](const char* target) {
        fs::create_directories(root / target);
        return root / target;
    };
    try {
        plan_seeds(folder("fuzz_plan_file"));
        card_seeds(folder("fuzz_card_file"));
        old_record_seeds<cardindex::lehrdat_satz>(folder("fuzz_lehrdat_file"), "fuzz_lehrdat_file",
                                                  [](cardindex::lehrdat_satz& s, int i) {
                                                      s.nachname.assign("Nachname " + std::to_string(1000 + i));
                                                      s.kuerzel2.assign(code(i));
                                                      s.pflichtstunden.assign("25");
                                                      s.gesperrt[i % 6][i % 9] = 1;
                                                  });
        old_record_seeds<cardindex::lehrer_satz>(folder("fuzz_lehrer_file"), "fuzz_lehrer_file",
                                                 [](cardindex::lehrer_satz& s, int i) {
                                                     s.nachname.assign("Nachname " + std::to_string(1000 + i));
                                                     s.ort.assign("Ort");
                                                     s.ist_lehrer = static_cast<std::uint8_t>(i % 2);
                                                     s.kuerzel4.assign(code(i));
                                                 });
        substitution_seeds(folder("fuzz_substitution_file"));
        demo_seeds(root, folder("fuzz_name_list"), folder("fuzz_plan_file"));
        setup_inf_seeds(folder("fuzz_setup_inf"));
        registry_seeds(folder("fuzz_registry"));
    } catch (const std::exception& e) {
        std::cerr << "seed_corpora: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
