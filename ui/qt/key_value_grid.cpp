/*
 * Each item stores its last accepted text under accepted_role, and each key item also stores the
 * row's separated flag under separated_role. Every user edit arrives through itemChanged at
 * item_changed. For a key cell, refusal_of_key is asked first, and a refused text is replaced by
 * the accepted one. Otherwise the new text becomes the accepted one, the row becomes separated,
 * and an edit in the last row appends a new empty row. updating_ is set around every change the
 * code makes itself, so those changes are ignored by item_changed.
 */
#include "ui/qt/key_value_grid.h"

#include "rtl/ansi.h"
#include "ui/qt/application.h"
#include "ui/qt/text.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

namespace ui::qt {

namespace {

constexpr int key_column = 0;
constexpr int value_column = 1;
// Data of the key item: the last accepted text of each cell and the separator mark.
constexpr int accepted_role = Qt::UserRole;
constexpr int separated_role = Qt::UserRole + 1;

QTableWidgetItem* new_item(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setData(accepted_role, text);
    return item;
}

} // namespace

KeyValueGrid::KeyValueGrid(const QString& key_title, const QString& value_title, QWidget* parent)
    : QTableWidget(0, 2, parent)
{
    setHorizontalHeaderLabels({key_title, value_title});
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    connect(this, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { Application::instance().guard([&] { item_changed(item); }); });
    append_empty_row();
}

void KeyValueGrid::set_column_widths(int key_width, int value_width)
{
    setColumnWidth(key_column, key_width);
    setColumnWidth(value_column, value_width);
}

void KeyValueGrid::set_rows(const std::vector<KeyValueRow>& rows)
{
    updating_ = true;
    clearContents();
    setRowCount(0);
    updating_ = false;
    // set_row raises updating_ itself, so the loop needs no guard of its own.
    for (const auto& row : rows) {
        insertRow(rowCount());
        set_row(rowCount() - 1, row);
    }
    append_empty_row();
}

std::vector<KeyValueRow> KeyValueGrid::rows() const
{
    std::vector<KeyValueRow> result;
    // Stops before the last row, which is always the empty one; with 3 rows, 2 are returned.
    for (int row = 0; row + 1 < rowCount(); ++row) {
        const QTableWidgetItem* key = item(row, key_column);
        const QTableWidgetItem* value = item(row, value_column);
        result.push_back({to_ansi(key->text()), to_ansi(value->text()), key->data(separated_role).toBool()});
    }
    return result;
}

void KeyValueGrid::delete_current_row()
{
    const int row = currentRow();
    // A row of -1 means there is no current cell. The empty last row is never removed, so there is
    // always a row to type into.
    if (row < 0 || is_empty_last_row(row))
        return;
    updating_ = true;
    removeRow(row);
    updating_ = false;
}

void KeyValueGrid::keyPressEvent(QKeyEvent* event)
{
    // Only outside an open editor; while editing, Ctrl+Del goes to the editor.
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::ControlModifier && state() != EditingState) {
        delete_current_row();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void KeyValueGrid::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* delete_row = menu.addAction(QStringLiteral("Zeile löschen"));
    delete_row->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    delete_row->setEnabled(currentRow() >= 0 && !is_empty_last_row(currentRow()));
    if (menu.exec(event->globalPos()) == delete_row)
        delete_current_row();
}

void KeyValueGrid::item_changed(QTableWidgetItem* changed)
{
    if (updating_)
        return;
    const int row = changed->row();
    const QString text = changed->text();
    // Only text that differs from the last accepted text counts. itemChanged also fires for other
    // data of an item, and such changes stop here.
    if (text == changed->data(accepted_role).toString())
        return;
    QTableWidgetItem* key = item(row, key_column);
    if (changed->column() == key_column) {
        // The cell gets its accepted text back under updating_, so the restore does not re-enter
        // this method and is not checked again.
        if (const auto refusal = refusal_of_key(text, row)) {
            updating_ = true;
            changed->setText(changed->data(accepted_role).toString());
            updating_ = false;
            Application::instance().prompter().show_error(*refusal);
            return;
        }
    }
    updating_ = true;
    changed->setData(accepted_role, text);
    // key is the row's key item even when the value cell was edited. A row loaded without "="
    // therefore becomes separated on the first edit of either cell.
    key->setData(separated_role, true); // an edited row is a key with its value
    updating_ = false;
    // An edit in the last row turns it into a real row; with rows 0 and 1, editing row 1 appends
    // row 2.
    if (is_empty_last_row(row))
        append_empty_row();
}

std::optional<std::string> KeyValueGrid::refusal_of_key(const QString& key, int row) const
{
    // "=" is checked before anything else, so it is refused even when the key would also be empty.
    if (key.contains(QLatin1Char('=')))
        return std::string("Ein Schlüssel darf kein „=“ enthalten");
    const std::string ansi = to_ansi(key);
    // An empty key is never a duplicate, so any number of rows may have empty keys.
    if (ansi.empty())
        return std::nullopt;
    // Compares with every real row except the one being edited; a result of 0 from
    // ansi_compare_text means the keys are equal.
    for (int other = 0; other + 1 < rowCount(); ++other)
        if (other != row && rtl::ansi_compare_text(to_ansi(item(other, key_column)->text()), ansi) == 0)
            return "Doppelter Schlüssel „" + key.toStdString() + "“";
    return std::nullopt;
}

void KeyValueGrid::append_empty_row()
{
    insertRow(rowCount());
    set_row(rowCount() - 1, {});
}

void KeyValueGrid::set_row(int row, const KeyValueRow& content)
{
    // Covers setItem and the role data of both new items, so building a row never counts as an
    // edit.
    updating_ = true;
    QTableWidgetItem* key = new_item(from_ansi(content.key));
    key->setData(separated_role, content.separated);
    setItem(row, key_column, key);
    setItem(row, value_column, new_item(from_ansi(content.value)));
    updating_ = false;
}

} // namespace ui::qt
