/*
 * Checks the widget helpers that turn stored numbers into Qt values and back: colours packed with
 * red in the low byte, key and mouse codes, shift bits, and twip measures that place controls and
 * size windows. Most cases are data-driven. Each slot ending in _data adds named rows, and QTest
 * runs the slot of the same name without the suffix once per row. That slot reads each row with
 * QFETCH, using the column names and types given to addColumn.
 */
#include "support/test_registry.h"
#include "widgets/colours.h"
#include "widgets/control_geometry.h"
#include "widgets/input_codes.h"
#include "widgets/input_conversion.h"
#include "widgets/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QWidget>

using namespace corvane;

namespace test_window_kit_file {
namespace {

class test_window_kit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Red sits in the lowest byte, then green, then blue: 0x00C0E0FF gives red 0xFF, green 0xE0
    // and blue 0xC0, which is 255, 224, 192.
    void colours_are_blue_green_red_data() {
        QTest::addColumn<uint>("value");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("GreyBar box") << 0x00C0E0FFu << QColor(255, 224, 192);
        QTest::newRow("information panel") << 0x00FFD0A7u << QColor(167, 208, 255);
        QTest::newRow("actual-times grid") << 0x00E0FFFFu << QColor(255, 255, 224);
        QTest::newRow("pure red") << 0x000000FFu << QColor(255, 0, 0);
        QTest::newRow("pure blue") << 0x00FF0000u << QColor(0, 0, 255);
        QTest::newRow("black") << 0u << QColor(0, 0, 0);
    }
    void colours_are_blue_green_red() {
        QFETCH(uint, value);
        QFETCH(QColor, colour);
        QCOMPARE(bgr_color(value), colour);
    }

    // A value with its top bit set is not unpacked as red, green and blue; it is taken from the
    // running application's palette, and 0x8000000F is expected to give the button colour.
    void a_system_colour_comes_from_the_palette() {
        QCOMPARE(bgr_color(0x8000000Fu), QGuiApplication::palette().color(QPalette::Button));
    }

    // Letters and digits map to their capital letter and digit character codes, Return and keypad
    // Enter share 13, and a key with no code maps to 0.
    void keys_get_their_codes_data() {
        QTest::addColumn<int>("qt_key");
        QTest::addColumn<int>("code");
        QTest::newRow("left") << int(Qt::Key_Left) << 37;
        QTest::newRow("up") << int(Qt::Key_Up) << 38;
        QTest::newRow("right") << int(Qt::Key_Right) << 39;
        QTest::newRow("down") << int(Qt::Key_Down) << 40;
        QTest::newRow("end") << int(Qt::Key_End) << 35;
        QTest::newRow("home") << int(Qt::Key_Home) << 36;
        QTest::newRow("F1") << int(Qt::Key_F1) << 112;
        QTest::newRow("F12") << int(Qt::Key_F12) << 123;
        QTest::newRow("A") << int(Qt::Key_A) << 65;
        QTest::newRow("S") << int(Qt::Key_S) << 83;
        QTest::newRow("Z") << int(Qt::Key_Z) << 90;
        QTest::newRow("0") << int(Qt::Key_0) << 48;
        QTest::newRow("9") << int(Qt::Key_9) << 57;
        QTest::newRow("bare Shift") << int(Qt::Key_Shift) << 16;
        QTest::newRow("bare Ctrl") << int(Qt::Key_Control) << 17;
        QTest::newRow("bare Alt") << int(Qt::Key_Alt) << 18;
        QTest::newRow("Return") << int(Qt::Key_Return) << 13;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 13;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 27;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 34;
        QTest::newRow("no code") << int(Qt::Key_VolumeUp) << 0;
    }
    void keys_get_their_codes() {
        QFETCH(int, qt_key);
        QFETCH(int, code);
        QCOMPARE(key_code_of(qt_key), code);
        // A lower-case letter typed has the same code as the capital.
        const QKeyEvent event(QEvent::KeyPress, qt_key, Qt::NoModifier, QStringLiteral("s"));
        // Every row's event carries the text "s", yet the "no code" row still expects 0, so the
        // event's code comes from its key and never falls back to its text.
        QCOMPARE(key_code_of(event), code);
    }

    // Shift adds 1, Ctrl 2 and Alt 4, so Ctrl+Shift is 3 and all three are 7; the keypad flag adds
    // nothing.
    void shift_bits_add_up_data() {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("shift");
        QTest::newRow("none") << Qt::KeyboardModifiers() << 0;
        QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1;
        QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier) << 2;
        QTest::newRow("Ctrl+Shift") << (Qt::ControlModifier | Qt::ShiftModifier) << 3;
        QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier) << 4;
        QTest::newRow("all three") << (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier) << 7;
        QTest::newRow("keypad is not a shift") << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0;
    }
    void shift_bits_add_up() {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, shift);
        QCOMPARE(shift_state(modifiers), shift);
    }

    // A button without a code, such as Back, gives 0; the held-buttons state combines the codes,
    // so left and right together give 3 and no button gives 0.
    void mouse_buttons_get_their_codes() {
        QCOMPARE(button_code(Qt::LeftButton), left_button);
        QCOMPARE(button_code(Qt::RightButton), right_button);
        QCOMPARE(button_code(Qt::MiddleButton), middle_button);
        QCOMPARE(button_code(Qt::BackButton), 0);
        QCOMPARE(buttons_state(Qt::LeftButton | Qt::RightButton), 3);
        QCOMPARE(buttons_state(Qt::NoButton), 0);
    }

    // Every row implies 15 twips a pixel, rounded half to even: 580/15 is 38.67 and gives 39, and
    // 101*145 = 14645 twips is 976.33 and gives 976. 22.5/15 = 1.5 gives 2, 37.5/15 = 2.5 also
    // gives 2, and -30 gives -2.
    void twips_become_pixels_data() {
        QTest::addColumn<double>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("hour column") << 580.0 << 39;
        QTest::newRow("row") << 255.0 << 17;
        QTest::newRow("101 period columns") << 101.0 * 145 << 976;
        QTest::newRow("half a pixel rounds to even") << 22.5 << 2;
        QTest::newRow("one and a half rounds to even") << 37.5 << 2;
        QTest::newRow("negative") << -30.0 << -2;
    }
    void twips_become_pixels() {
        QFETCH(double, twips);
        QFETCH(int, pixels);
        QCOMPARE(twips_to_px(twips), pixels);
    }

    // Each setter divides by 15, so 1500, 300, 8700 and 255 twips become 100, 20, 580 and 17
    // pixels. Each getter multiplies back, which is exact here because every value is a whole
    // number of pixels.
    void a_control_is_placed_in_twips() {
        QWidget window;
        auto* label = new QLabel(&window);
        set_left_twips(*label, 1500);
        set_top_twips(*label, 300);
        set_width_twips(*label, 8700);
        set_height_twips(*label, 255);
        QCOMPARE(label->geometry(), QRect(100, 20, 580, 17));
        QCOMPARE(left_twips(*label), 1500);
        QCOMPARE(top_twips(*label), 300);
        QCOMPARE(width_twips(*label), 8700);
        QCOMPARE(height_twips(*label), 255);
    }

    void a_window_is_sized_by_its_outer_size() {
        QWidget window;
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The frame is measured once the window is exposed, so its decorations are in place. The
        // twips then set the outer frame, 6000 by 4500 giving 400 by 300, and the inner size is
        // that less the frame.
        const QSize frame = window.frameGeometry().size() - window.size();
        set_width_twips(window, 6000);
        set_height_twips(window, 4500);
        QCOMPARE(window.frameGeometry().width(), 400);
        QCOMPARE(window.frameGeometry().height(), 300);
        QCOMPARE(window.size(), QSize(400, 300) - frame);
        QCOMPARE(width_twips(window), 6000);
    }

    // The one-argument call raises the control, making it the parent's last child; passing 1
    // lowers it to the bottom, which leaves second last.
    void z_order_brings_to_the_front_or_sends_back() {
        QWidget window;
        auto* first = new QLabel(&window);
        auto* second = new QLabel(&window);
        z_order(*first);
        QCOMPARE(window.children().last(), first);
        z_order(*first, 1);
        QCOMPARE(window.children().last(), second);
    }
};

CORVANE_TEST_MAIN(test_window_kit)

} // namespace
} // namespace test_window_kit_file

#include "test_window_kit.moc"
