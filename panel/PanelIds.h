// The Fonts panel's command ids, the Remove Font box's control ids and the
// help contexts of its topics. The resource script and the help file name
// them by these numbers.
#ifndef GLYVANT_PANEL_PANEL_IDS_H
#define GLYVANT_PANEL_PANEL_IDS_H

#define PANEL_FONT_LIST 201
#define PANEL_LIST_KEY 202
#define PANEL_REMOVE 203
#define PANEL_REMOVE_KEY 204
#define PANEL_HELP 205
#define PANEL_HELP_KEY 206
#define PANEL_CLOSE 207
#define PANEL_CLOSE_KEY 208

#define REMOVE_QUESTION 301
#define REMOVE_DELETE_FILE 302

// The help file's @context numbers of the panel's topics.
#define PANEL_HELP_CONTEXT 500
#define REMOVE_HELP_CONTEXT 501

enum PanelCommandId : unsigned {
    IdFontList = PANEL_FONT_LIST,
    IdListKey = PANEL_LIST_KEY,
    IdRemove = PANEL_REMOVE,
    IdRemoveKey = PANEL_REMOVE_KEY,
    IdPanelHelp = PANEL_HELP,
    IdPanelHelpKey = PANEL_HELP_KEY,
    IdClose = PANEL_CLOSE,
    IdCloseKey = PANEL_CLOSE_KEY,
};

#endif
