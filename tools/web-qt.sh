#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for WebAssembly from Debian's own source of the Qt that the Linux build uses,
# with Debian's emscripten and Debian's Qt host tools, and installs it into a cache
# folder outside the clone. A second run finds the cache and does nothing.
#   tools/web-qt.sh          build the cache if it is missing; print its folder
#   tools/web-qt.sh --made   exit 0 if it is built, from these options and this Qt
# Needs the packages that tools/web.sh installs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/web-env.sh"
source "$here/qt-source.sh"

# Only what the program uses: Core, Gui and Widgets, statically, on one thread (a page
# served as plain static files cannot have the headers that WebAssembly threads need).
# Qt's wasm backing store, which Widgets paint into, is drawn with WebGL, so OpenGL stays.
# Every part of Qt that the window does not use is left out, and the rest is optimised
# for size across libraries (-Os, link-time optimisation): the page is a download.
qt_options=(
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
    -DBUILD_SHARED_LIBS=OFF -DFEATURE_thread=OFF
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_optimize_size=ON "-DCMAKE_C_FLAGS_RELEASE=-DNDEBUG -flto"
    "-DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG -flto"
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=OFF -DFEATURE_icu=OFF
    -DFEATURE_glib=OFF -DFEATURE_jpeg=OFF -DFEATURE_zstd=OFF -DFEATURE_sse2=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
    # Widgets the window has none of. Some stay all the same, since Qt 6.4 does not
    # build without them: the main window, tool bar and menu bar (code for their old
    # interfaces), item views (the styles), the message box (its accessibility) and the
    # MIME types (the platform's drag and drop). The linker leaves out what is not used.
    -DFEATURE_listview=OFF -DFEATURE_treeview=OFF -DFEATURE_tableview=OFF
    -DFEATURE_columnview=OFF -DFEATURE_listwidget=OFF -DFEATURE_treewidget=OFF
    -DFEATURE_tablewidget=OFF -DFEATURE_datawidgetmapper=OFF
    -DFEATURE_combobox=OFF -DFEATURE_completer=OFF -DFEATURE_filedialog=OFF
    -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF -DFEATURE_inputdialog=OFF
    -DFEATURE_progressdialog=OFF -DFEATURE_errormessage=OFF -DFEATURE_wizard=OFF
    -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF -DFEATURE_toolbox=OFF
    -DFEATURE_statusbar=OFF
    -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_spinbox=OFF
    -DFEATURE_textbrowser=OFF -DFEATURE_textedit=OFF -DFEATURE_syntaxhighlighter=OFF
    -DFEATURE_graphicsview=OFF -DFEATURE_graphicseffect=OFF -DFEATURE_keysequenceedit=OFF
    -DFEATURE_undoview=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF
    -DFEATURE_splashscreen=OFF -DFEATURE_commandlinkbutton=OFF -DFEATURE_splitter=OFF
    -DFEATURE_tabwidget=OFF -DFEATURE_tabbar=OFF -DFEATURE_scroller=OFF
    -DFEATURE_whatsthis=OFF -DFEATURE_sizegrip=OFF -DFEATURE_fontcombobox=OFF
    -DFEATURE_style_stylesheet=OFF
    # Documents, pictures and data the program never reads.
    -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF -DFEATURE_pdf=OFF -DFEATURE_mimetype_database=OFF
    -DFEATURE_imageformat_bmp=OFF -DFEATURE_imageformat_ppm=OFF
    -DFEATURE_imageformat_xbm=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_movie=OFF
    -DFEATURE_xmlstream=OFF -DFEATURE_timezone=OFF -DFEATURE_jalalicalendar=OFF
    -DFEATURE_islamiccivilcalendar=OFF -DFEATURE_hijricalendar=OFF
    -DFEATURE_sharedmemory=OFF -DFEATURE_systemsemaphore=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_systemtrayicon=OFF -DFEATURE_sessionmanager=OFF
)
# MIME types too where nothing needs them: Qt 6.4's wasm plugin does (drag and drop); from
# Qt 6.8 on nothing the page uses does, and they no longer build without the XML stream
# reader left out above.
if dpkg --compare-versions "$qt_version" ge 6.8; then
    qt_options+=(-DFEATURE_mimetype=OFF)
fi

emscripten=$(web_emscripten)
if [[ -z $emscripten ]]; then
    echo "Debian's emscripten is not installed" >&2
    exit 1
fi
prepare_qt_source() { web_environment; }
build_qt web /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    "about 10 minutes on two cores" "emscripten $emscripten" "${1:-}"
