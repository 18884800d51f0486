// Writes the seed corpora of the record-file fuzzers, each file made by the
// system's own writer (or, for the older teacher files that it only reads,
// from their record layout), so that fuzzing starts from whole, valid files
// instead of a few random bytes:
//   seed_corpora <folder>
// fills <folder>/<target>/ and prints one line "<target> <max_len>" per
// target: the longest input worth trying, a little above the largest seed.
#include "cardindex/card_store.h"
#include "cardindex/karteikarte.h"
#include "cardindex/old_teacher_records.h"
#include "model/plan_file.h"
#include "substitution/substitution_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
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
    } catch (const std::exception& e) {
        std::cerr << "seed_corpora: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
