# SPDX-License-Identifier: GPL-3.0-or-later

# What Zorvantile.exe needs beside it on Windows, in the layout windeployqt makes: the Qt
# libraries, the windows platform plugin and the style plugin, Qt's own translations, and
# the MinGW runtime. Listed here because windeployqt is a Windows program of Qt's tools,
# which the Qt for Windows built from qt6-base does not have. Qt finds its plugins and translations in these folders beside the
# program.
foreach(library Core Gui Widgets)
    install(FILES $<TARGET_FILE:Qt6::${library}> DESTINATION .)
endforeach()
# The style plugin is windowsvista up to Qt 6.6, modernwindows (Windows 11's look, and
# Vista's elsewhere) since 6.7. Debian's Qt 6.8 imports no plugin's target by itself
# (QT_SKIP_AUTO_PLUGIN_INCLUSION), so the two are imported by name.
if(EXISTS ${Qt6Widgets_DIR}/Qt6QModernWindowsStylePluginConfig.cmake)
    set(style_plugin QModernWindowsStylePlugin)
else()
    set(style_plugin QWindowsVistaStylePlugin)
endif()
include(${Qt6Gui_DIR}/Qt6QWindowsIntegrationPluginConfig.cmake)
include(${Qt6Widgets_DIR}/Qt6${style_plugin}Config.cmake)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::${style_plugin}> DESTINATION styles)
get_target_property(style_file Qt6::${style_plugin} IMPORTED_LOCATION_RELEASE)
get_filename_component(ZORVANTILE_QT_STYLE_FILE ${style_file} NAME)

# Qt's words (the farewell box's button, the headings of --help) in the languages the
# program speaks: the build machine's, as Qt for Windows is built without its Linguist
# tools and a .qm file is the same on every platform. Qt has no translation of its own
# for some of them (European Portuguese), whose few Qt words then stay English.
set(qt_translations /usr/share/qt6/translations)
if(NOT EXISTS ${qt_translations}/qtbase_de.qm)
    message(FATAL_ERROR "Qt's translations are missing (Debian package qt6-translations-l10n)")
endif()
foreach(language IN LISTS ZORVANTILE_LANGUAGES)
    if(EXISTS ${qt_translations}/qtbase_${language}.qm)
        install(FILES ${qt_translations}/qtbase_${language}.qm DESTINATION translations)
    endif()
endforeach()

# The runtime of the posix thread model, which Qt's libraries were built against too.
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "The compiler does not know where ${runtime} is")
    endif()
    install(FILES ${path} DESTINATION .)
endforeach()

# The licences of everything shipped beside the program, with a note of what is under
# which, and where Qt's source is. Qt's licence texts and Debian's notice come with Qt
# for Windows (tools/windows-qt.sh); the runtime's are the Debian packages' own.
execute_process(COMMAND dpkg-query -W -f=\${source:Version} qt6-base-dev
                OUTPUT_VARIABLE QT_DEBIAN_VERSION OUTPUT_STRIP_TRAILING_WHITESPACE)
set(QT_VERSION ${Qt6_VERSION})
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/licenses.txt.in
               ${PROJECT_BINARY_DIR}/licenses/README.txt @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/licenses/README.txt DESTINATION licenses)
install(DIRECTORY ${QT6_INSTALL_PREFIX}/licenses/ DESTINATION licenses/Qt)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION licenses RENAME GPL-3.0.txt)
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright DESTINATION licenses/GCC
        RENAME copyright.txt)
install(FILES /usr/share/doc/mingw-w64-common/copyright DESTINATION licenses/MinGW-w64
        RENAME copyright.txt)
