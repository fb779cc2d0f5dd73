/*
 * Value dialog for one requirement slot: a text field with a list of 0 to 40 beside it. Each key
 * press in the field passes through filter_event, which builds the text the key would produce and
 * asks required_staff_key_rule whether to let it in, discard it or commit. Enter, a double click
 * on the list, or Command2 with a non-empty field commits. Committing writes the field's number
 * into the slot, calls the repaint callback and accepts. Command1 rejects without writing.
 */
#include "roster/dialogs/roster_required_staff_levels_frm.h"

#include "roster/dialogs/required_staff_levels.h"
#include "widgets/dialog_frame.h"
#include "widgets/guarded_slot.h"

#include "ui_roster_required_staff_levels_frm.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace corvane {

void show_roster_required_staff_levels(const requirement_row& row, int slot,
                                       const std::function<void()>& repaint, QWidget* parent) {
    roster_required_staff_levels_frm dialog(row, slot, repaint, parent);
    dialog.exec();
}

roster_required_staff_levels_frm::roster_required_staff_levels_frm(const requirement_row& row, int slot,
                                                                   std::function<void()> repaint,
                                                                   QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::roster_required_staff_levels_frm>()), row_(row), slot_(slot),
      repaint_(std::move(repaint)) {
    ui->setupUi(this);
    set_fixed_dialog_frame(this, false);
    setModal(true);
    place_dialog(this, 1.0 / 3.0, 1.0 / 3.0);
    for (int level = 0; level <= 40; ++level)
        ui->Combo1_list->addItem(QString::number(level));
    // Row 4 and the text "4" start out matching, and selectAll means the first digit typed
    // replaces the 4.
    ui->Combo1_list->setCurrentRow(4);
    ui->Combo1_text->setText(QStringLiteral("4"));
    ui->Combo1_text->selectAll();
    // From here on, every event sent to the field reaches eventFilter first.
    ui->Combo1_text->installEventFilter(this);
    ui->Combo1_text->setFocus();
    // Picking an entry of the list puts it into the field, as a combo box does.
    connect_guarded(ui->Combo1_list, &QListWidget::currentTextChanged, this, [this](const QString& text) {
        // An empty text leaves the field unchanged.
        if (!text.isEmpty())
            ui->Combo1_text->setText(text);
    });
    connect_guarded(ui->Combo1_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        ui->Combo1_text->setText(item->text());
        // The text is set first so that commit reads the level just picked.
        run_guarded("Combo1_DblClick", [this] { commit(); });
    });
    connect_guarded(ui->Command2, &QPushButton::clicked, this,
                    [this] { run_guarded("Command2_Click", [this] { Command2_Click(); }); });
    connect_guarded(ui->Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

roster_required_staff_levels_frm::~roster_required_staff_levels_frm() = default;

bool roster_required_staff_levels_frm::eventFilter(QObject* watched, QEvent* event) {
    // false is the fallback result, which passes the event on.
    return run_guarded_or("Combo1_text", false, [&] { return filter_event(watched, event); });
}

bool roster_required_staff_levels_frm::filter_event(QObject* watched, QEvent* event) {
    if (watched != ui->Combo1_text || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    QChar typed;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Both Enter keys map to '\r', the character the rule treats as a commit.
        typed = QChar(u'\r');
        break;
    case Qt::Key_Backspace:
        typed = QChar(u'\b');
        break;
    case Qt::Key_Escape:
        typed = QChar(0x1b);
        break;
    default:
        // Keys that type nothing (arrows, Delete, Tab, shortcuts) keep their own meaning.
        if (key->text().isEmpty() || !key->text().at(0).isPrint() ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return QDialog::eventFilter(watched, event);
        typed = key->text().at(0);
        break;
    }
    // result is the text as it would be after the key: the selection replaced, or else the
    // character inserted at the caret. Example: "12" with the caret after the 1 and a typed 5
    // gives "152".
    const QLineEdit& field = *ui->Combo1_text;
    QString result = field.text();
    if (field.hasSelectedText())
        result.replace(field.selectionStart(), field.selectedText().size(), typed);
    else
        result.insert(field.cursorPosition(), typed);
    // The rule also gets the current text, because its 60 threshold applies to what the field
    // holds before the key.
    switch (required_staff_key_rule(field.text(), result, typed)) {
    case required_staff_key::accept:
        // Passing the event on lets the field insert the character itself.
        return QDialog::eventFilter(watched, event);
    case required_staff_key::commit:
        run_guarded("Combo1_KeyPress", [this] { commit(); });
        // Returning true consumes the Enter, so the field never receives it.
        return true;
    case required_staff_key::discard:
        return true;
    }
    return true;
}

void roster_required_staff_levels_frm::commit() {
    // required_staff_value reads the leading digits and clamps them, so any text gives a level; an
    // empty field gives 0.
    set_required_staff_level(row_, slot_, required_staff_value(ui->Combo1_text->text()));
    // repaint may be empty, in which case it is skipped.
    if (repaint_)
        repaint_();
    done(QDialog::Accepted);
}

void roster_required_staff_levels_frm::Command2_Click() {
    // With an empty field, Command2 does nothing and the dialog stays open; Enter in an empty
    // field commits 0.
    if (ui->Combo1_text->text().isEmpty())
        return;
    commit();
}

void roster_required_staff_levels_frm::Command1_Click() {
    done(QDialog::Rejected);
}

} // namespace corvane
