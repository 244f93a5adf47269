/*
 * Turns a set of flag bits into a modal GTK dialog, runs it in a nested main loop and returns the
 * identifier of the chosen button. LayoutFor decides the buttons and the Escape answer, and the
 * dialog, the key handler and the check of the response work from that one table. The open dialog
 * and its Escape answer also stand in two globals, so that DismissMessageBox, called from
 * something the nested loop runs, can end the wait.
 */
#include "platform/desktop/DesktopMessageBox.h"

#include <string>

#include "platform/Types.h"
#include "platform/desktop/DesktopText.h"

namespace plat::desktop {
namespace {

constexpr uint32_t kButtonMask = 0x0F;
constexpr uint32_t kIconMask = 0xF0;
constexpr uint32_t kDefaultButtonMask = 0x300;  // 0x100: second button, 0x200: third

struct Button {
  const char* label;  // "_" and the mnemonic letter first
  int answer;
};

struct Layout {
  // Only the first count entries are filled; the loops below stop there and never read a null
  // label.
  Button buttons[3];
  int count;
  int escapeAnswer;
};

// The dialog open now (one at a time on the one thread) and its Escape answer.
GtkWidget* gOpenDialog = nullptr;
// Read only while a dialog is open; RunMessageBox sets both globals together.
int gEscapeAnswer = IDCANCEL;

Layout LayoutFor(uint32_t flags) {
  switch (flags & kButtonMask) {
    case MB_OKCANCEL:
      return {{{"_OK", IDOK}, {"_Cancel", IDCANCEL}}, 2, IDCANCEL};
    case MB_YESNOCANCEL:
      return {{{"_Yes", IDYES}, {"_No", IDNO}, {"_Cancel", IDCANCEL}}, 3, IDCANCEL};
    case MB_YESNO:
      return {{{"_Yes", IDYES}, {"_No", IDNO}}, 2, IDNO};
    // MB_OK and any button value not listed above end up here.
    default:
      return {{{"_OK", IDOK}}, 1, IDOK};
  }
}

GtkMessageType IconFor(uint32_t flags) {
  switch (flags & kIconMask) {
    case MB_ICONERROR:
      return GTK_MESSAGE_ERROR;
    case MB_ICONQUESTION:
      return GTK_MESSAGE_QUESTION;
    case MB_ICONWARNING:
      return GTK_MESSAGE_WARNING;
    case MB_ICONINFORMATION:
      return GTK_MESSAGE_INFO;
    default:
      return GTK_MESSAGE_OTHER;
  }
}

const char* IconNameFor(uint32_t flags) {
  switch (flags & kIconMask) {
    case MB_ICONERROR:
      return "dialog-error";
    case MB_ICONQUESTION:
      return "dialog-question";
    case MB_ICONWARNING:
      return "dialog-warning";
    case MB_ICONINFORMATION:
      return "dialog-information";
    default:
      return nullptr;
  }
}

// The dialog shows no picture of its own; the icon goes left of the text.
void AddIcon(GtkWidget* dialog, uint32_t flags) {
  const char* name = IconNameFor(flags);
  GtkIconTheme* theme = gtk_icon_theme_get_default();
  if (!name || !theme) return;
  std::string symbolic = std::string(name) + "-symbolic";
  // The theme's full icon is preferred, then its symbolic form; with neither, the box goes without
  // one. The result may point into the string symbolic, which therefore has to live until the
  // image is made.
  const char* found = gtk_icon_theme_has_icon(theme, name)               ? name
                      : gtk_icon_theme_has_icon(theme, symbolic.c_str()) ? symbolic.c_str()
                                                                         : nullptr;
  GtkWidget* text = gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(dialog));
  GtkWidget* row = text ? gtk_widget_get_parent(text) : nullptr;
  if (!found || !GTK_IS_BOX(row)) return;
  GtkWidget* icon = gtk_image_new_from_icon_name(found, GTK_ICON_SIZE_DIALOG);
  gtk_widget_set_valign(icon, GTK_ALIGN_START);
  gtk_box_pack_start(GTK_BOX(row), icon, FALSE, FALSE, 0);
  // Packing puts the icon after the text, so it is then moved to the front of the row.
  gtk_box_reorder_child(GTK_BOX(row), icon, 0);
  gtk_widget_show(icon);
}

// As in a system box, a button's underlined letter alone answers it.
gboolean OnKey(GtkWidget* dialog, GdkEventKey* event, gpointer layoutPointer) {
  const auto* layout = static_cast<const Layout*>(layoutPointer);
  // Combinations with Ctrl or Alt are left to GTK, which handles Alt with a mnemonic itself.
  if (event->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) return FALSE;
  guint32 typed = g_unichar_tolower(gdk_keyval_to_unicode(event->keyval));
  for (int i = 0; i < layout->count; ++i) {
    // Keys that type nothing give 0 and match no button. Otherwise the letter after "_" is
    // compared without regard to case: "N" and "n" both find "_No" and answer IDNO.
    if (typed && g_unichar_tolower(static_cast<gunichar>(layout->buttons[i].label[1])) == typed) {
      gtk_dialog_response(GTK_DIALOG(dialog), layout->buttons[i].answer);
      return TRUE;
    }
  }
  return FALSE;
}

// GTK's own responses, such as the one for the close button, are negative and so never equal a
// button's answer.
bool IsAnswer(int response, const Layout& layout) {
  for (int i = 0; i < layout.count; ++i)
    if (layout.buttons[i].answer == response) return true;
  return false;
}

}  // namespace

int RunMessageBox(GtkWindow* parent, const std::string& text, const std::string& caption,
                  uint32_t flags) {
  Layout layout = LayoutFor(flags);
  GtkWidget* dialog = gtk_message_dialog_new(parent, GTK_DIALOG_MODAL, IconFor(flags),
                                             GTK_BUTTONS_NONE, "%s", ToUtf8(text).c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), ToUtf8(caption).c_str());
  AddIcon(dialog, flags);
  // The handler gets the address of a local, which stays valid because the dialog is destroyed
  // before this function returns.
  g_signal_connect(dialog, "key-press-event", G_CALLBACK(OnKey), &layout);
  gtk_window_set_position(GTK_WINDOW(dialog),
                          parent ? GTK_WIN_POS_CENTER_ON_PARENT : GTK_WIN_POS_CENTER);
  for (int i = 0; i < layout.count; ++i)
    gtk_dialog_add_button(GTK_DIALOG(dialog), layout.buttons[i].label, layout.buttons[i].answer);
  int defaultIndex = static_cast<int>((flags & kDefaultButtonMask) >> 8);
  // 0x200 gives index 2, the third button. In a box with two buttons that is out of range, so the
  // first becomes the default.
  if (defaultIndex >= layout.count) defaultIndex = 0;
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), layout.buttons[defaultIndex].answer);
  // A Yes/No box has no way out but its two buttons.
  if (layout.escapeAnswer == IDNO) gtk_window_set_deletable(GTK_WINDOW(dialog), FALSE);

  // This extra reference keeps the pointer usable below even if the dialog is destroyed while it
  // runs.
  g_object_ref(dialog);
  // A box can be opened from inside another box's loop; the outer one's values are kept here and
  // put back afterwards, so dismissing then reaches the outer box again.
  GtkWidget* outer = gOpenDialog;
  int outerEscape = gEscapeAnswer;
  gOpenDialog = dialog;
  gEscapeAnswer = layout.escapeAnswer;
  int answer;
  for (;;) {
    int response = gtk_dialog_run(GTK_DIALOG(dialog));
    if (IsAnswer(response, layout)) {
      answer = response;
      break;
    }
    // Escape or the close button: the Cancel (or OK) answer; a Yes/No box
    // waits for a real answer. Any other response (the box was destroyed)
    // takes the Escape answer too.
    if (response == GTK_RESPONSE_DELETE_EVENT && layout.escapeAnswer == IDNO) continue;
    answer = layout.escapeAnswer;
    break;
  }
  gOpenDialog = outer;
  gEscapeAnswer = outerEscape;
  gtk_widget_destroy(dialog);
  g_object_unref(dialog);
  return answer;
}

void DismissMessageBox() {
  // Each layout's Escape answer is also one of its buttons, so the loop in RunMessageBox accepts
  // it at once, even for a Yes/No box.
  if (gOpenDialog) gtk_dialog_response(GTK_DIALOG(gOpenDialog), gEscapeAnswer);
}

}  // namespace plat::desktop
