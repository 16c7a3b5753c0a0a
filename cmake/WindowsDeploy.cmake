# What Zorvantile.exe needs beside it on Windows, in the layout windeployqt makes: the Qt
# libraries, the windows platform plugin and the style plugin, and the MinGW runtime.
# Qt finds its plugins in these folders beside the program.
foreach(library Core Gui Widgets)
    install(FILES $<TARGET_FILE:Qt6::${library}> DESTINATION .)
endforeach()
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)

# The runtime of the posix thread model, which Qt's libraries were built against too.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libgcc_s_seh-1.dll
                OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
find_file(ZORVANTILE_WINPTHREAD libwinpthread-1.dll REQUIRED)
install(FILES ${libstdcxx} ${libgcc} ${ZORVANTILE_WINPTHREAD} DESTINATION .)
