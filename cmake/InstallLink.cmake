# SPDX-License-Identifier: GPL-3.0-or-later

# zorvantile_install_link(<target> <link>)
# Makes the symbolic link <link> (a path inside the install prefix) to <target> when the
# project is installed, honouring DESTDIR, as the package build installs into a staging
# folder. <target> is written into the link as it is, relative or absolute.
function(zorvantile_install_link target link)
    install(CODE "
        set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${link}\")
        get_filename_component(folder \"\${link}\" DIRECTORY)
        file(MAKE_DIRECTORY \"\${folder}\")
        file(CREATE_LINK \"${target}\" \"\${link}\" SYMBOLIC)
        message(STATUS \"Linking: \${link}\")")
endfunction()
