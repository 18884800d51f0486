#pragma once

#include "model/options.h"
#include "model/plan_model.h"
#include "rtl/date.h"
#include "ui/recording_printer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A fresh plan and a printer whose printable area is 6 pixels per logical
// unit in both orientations, so that the page's logical places are simple to
// find again. An empty text leaves nothing on paper, so the finders pass
// over empty texts.
class WeekPrintTest : public ::testing::Test {
protected:
    static constexpr int skala = 6;
    const rtl::Clock uhr = [] { return rtl::Date{2026, 12, 14}; };

    ui::RecordingPrinter drucker{800 * skala, 1100 * skala};
    std::unique_ptr<model::plantyp> plan = std::make_unique<model::plantyp>();
    model::optionen_t optionen;

    void unterricht(int tag, int stunde, int spalte, std::string_view lehrer, std::string_view fach = {},
                    std::string_view raum = {}, bool verzichtbar = false)
    {
        model::stundentyp& s = plan->slot(tag, stunde, spalte);
        s.lehrer.assign(lehrer);
        s.fach.assign(fach);
        s.raum.assign(raum);
        s.verzichtbar.assign(verzichtbar ? "v" : "");
    }

    void klasse(int k, std::string_view name, std::string_view lehrer = {}, std::string_view raum = {})
    {
        plan->klasse(k).klasse.assign(name);
        plan->klasse(k).klassenlehrer.assign(lehrer);
        plan->klasse(k).klassenraum.assign(raum);
    }

    // The one page of the one job; fails the test otherwise.
    const std::vector<ui::DrawOp>& seite() const
    {
        static const std::vector<ui::DrawOp> keine;
        EXPECT_EQ(drucker.jobs.size(), 1u);
        if (drucker.jobs.size() != 1)
            return keine;
        EXPECT_EQ(drucker.jobs[0].pages.size(), 1u);
        return drucker.jobs[0].pages.empty() ? keine : drucker.jobs[0].pages[0];
    }

    static std::vector<ui::DrawOp> von_art(const std::vector<ui::DrawOp>& ops, ui::DrawOp::Kind art)
    {
        std::vector<ui::DrawOp> result;
        for (const auto& op : ops)
            if (op.kind == art && !(art == ui::DrawOp::Kind::text && op.text.empty()))
                result.push_back(op);
        return result;
    }

    // The texts written at the logical place (x, y).
    std::vector<std::string> texte_bei(int x, int y) const
    {
        std::vector<std::string> result;
        for (const auto& op : von_art(seite(), ui::DrawOp::Kind::text))
            if (op.x1 == x * skala && op.y1 == y * skala)
                result.push_back(op.text);
        return result;
    }

    // The one text at (x, y), or "" when none stands there.
    std::string text_bei(int x, int y) const
    {
        const auto texte = texte_bei(x, y);
        EXPECT_LE(texte.size(), 1u) << "at " << x << "," << y;
        return texte.empty() ? std::string() : texte.front();
    }

    // The font size of the text at (x, y), 0 when none stands there.
    int groesse_bei(int x, int y) const
    {
        for (const auto& op : von_art(seite(), ui::DrawOp::Kind::text))
            if (op.x1 == x * skala && op.y1 == y * skala)
                return op.font.size;
        return 0;
    }

    // Lines from (x1, y1) to (x2, y2) in logical units, with their pen widths.
    std::vector<int> linienbreiten(int x1, int y1, int x2, int y2) const
    {
        std::vector<int> result;
        for (const auto& op : seite())
            if (op.kind == ui::DrawOp::Kind::line && op.x1 == x1 * skala && op.y1 == y1 * skala &&
                op.x2 == x2 * skala && op.y2 == y2 * skala)
                result.push_back(op.pen.width);
        return result;
    }

    bool rechteck(int x1, int y1, int x2, int y2) const
    {
        for (const auto& op : seite())
            if (op.kind == ui::DrawOp::Kind::rectangle && op.x1 == x1 * skala && op.y1 == y1 * skala &&
                op.x2 == x2 * skala && op.y2 == y2 * skala)
                return true;
        return false;
    }

    // Every filled rectangle: the coloured underlays.
    std::vector<ui::DrawOp> unterlagen() const
    {
        std::vector<ui::DrawOp> result;
        for (const auto& op : von_art(seite(), ui::DrawOp::Kind::rectangle))
            if (!op.brush.clear)
                result.push_back(op);
        return result;
    }

    // The canvas state a plan print must leave behind.
    void erwarte_aufgeraeumt()
    {
        EXPECT_FALSE(drucker.in_job());
        EXPECT_EQ(drucker.canvas().pen.width, 1);
        EXPECT_TRUE(drucker.canvas().brush.clear);
    }
};
