#pragma once

#include <QTableWidget>
#include <optional>
#include <string>
#include <vector>

namespace ui::qt {

// One row of a key/value grid; texts are Windows-1252 bytes.
struct KeyValueRow {
    std::string key;
    std::string value;
    // False for a text line that had no "=": shown with its whole text as the
    // key; becomes a key with a value once the user edits its key or value.
    bool separated = true;

    bool operator==(const KeyValueRow&) const = default;
};

// A grid of two columns, keys and values, both edited in place. The last row
// is always empty: typing into it makes it a new row and opens another empty
// one. Ctrl+Del or the context menu's "Zeile löschen" deletes the current
// row. A key that contains "=", or that another row already has (capitals
// and small letters alike), is refused with an error box and the cell gets
// its previous text back.
class KeyValueGrid : public QTableWidget {
public:
    KeyValueGrid(const QString& key_title, const QString& value_title, QWidget* parent = nullptr);

    void set_column_widths(int key_width, int value_width);

    void set_rows(const std::vector<KeyValueRow>& rows);
    std::vector<KeyValueRow> rows() const; // without the empty last row

    // Deletes the current row; the empty last row stays.
    void delete_current_row();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void item_changed(QTableWidgetItem* item);
    std::optional<std::string> refusal_of_key(const QString& key, int row) const;
    void append_empty_row();
    void set_row(int row, const KeyValueRow& content);
    bool is_empty_last_row(int row) const { return row == rowCount() - 1; }

    bool updating_ = false; // the program itself is changing items
};

} // namespace ui::qt
