/*
 * Names the framework's classes without defining them, so that headers can hold pointers and
 * references to them without including one another; using their members takes the full header.
 */
#pragma once
// Forward declarations of the framework's classes.
namespace toolbar {
class TComponent;
class TCustomForm;
class TCustomImageList;
class TzbBarManager;
class TzbBarManagerCategories;
class TzbBar;
class TzbBars;
class TzbBarItem;
class TzbBarButton;
class TCustomzbBarSubItem;
class TzbBarSubItem;
class TzbBarItemLink;
class TzbBarItemLinks;
class TzbBarItemControl;
class TCustomzbBarControl;
class TzbDockSite;
class TzbBarGroup;
class TzbBarPopupMenu;
class TzbBarPopupMenuLinks;
class TzbBarConstructeur;
} // namespace toolbar
