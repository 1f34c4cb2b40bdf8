; The Windows installer of Tornelo, in Spanish: the program into Program Files, a Start-menu
; entry, the .mpw file type with its icon, and an entry in the list of installed programs whose
; removal runs uninstaller.exe with the removal script written beside it. /S installs silently.
; Built by scripts/windows (make windows), which passes VERSION, ORIGEN (the folder to install),
; GENERADO (archivos.nsh and uninstaller.dat), SALIDA, COPYING and ICONO.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"

!define CLAVE_QUITAR "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tornelo"

Name "Tornelo ${VERSION}"
OutFile "${SALIDA}"
InstallDir "$PROGRAMFILES64\Tornelo"
BrandingText "Tornelo ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=3082 "ProductName" "Tornelo"
VIAddVersionKey /LANG=3082 "FileDescription" "Instalador de Tornelo"
VIAddVersionKey /LANG=3082 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=3082 "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${ICONO}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\Tornelo.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${COPYING}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_LANGUAGE "Spanish"

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Tornelo"
  SetRegView 64
  SetShellVarContext all
  !include "${GENERADO}\archivos.nsh"
  SetOutPath "$INSTDIR"
  File "${GENERADO}\uninstaller.dat"

  CreateDirectory "$SMPROGRAMS\Tornelo"
  CreateShortcut "$SMPROGRAMS\Tornelo\Tornelo.lnk" "$INSTDIR\Tornelo.exe" "" "$INSTDIR\Tornelo.exe" 0

  WriteRegStr HKLM "Software\Classes\.mpw" "" "Tornelo.Liga"
  WriteRegStr HKLM "Software\Classes\.mpw" "Content Type" "application/x-tornelo"
  WriteRegStr HKLM "Software\Classes\Tornelo.Liga" "" "Liga de Tornelo"
  WriteRegStr HKLM "Software\Classes\Tornelo.Liga\DefaultIcon" "" '"$INSTDIR\Tornelo.exe",0'
  WriteRegStr HKLM "Software\Classes\Tornelo.Liga\shell\open\command" "" '"$INSTDIR\Tornelo.exe" "%1"'

  WriteRegStr HKLM "${CLAVE_QUITAR}" "DisplayName" "Tornelo"
  WriteRegStr HKLM "${CLAVE_QUITAR}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${CLAVE_QUITAR}" "Publisher" "Tornelo"
  WriteRegStr HKLM "${CLAVE_QUITAR}" "DisplayIcon" '"$INSTDIR\Tornelo.exe",0'
  WriteRegStr HKLM "${CLAVE_QUITAR}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${CLAVE_QUITAR}" "UninstallString" '"$INSTDIR\uninstaller.exe"'
  WriteRegDWORD HKLM "${CLAVE_QUITAR}" "NoModify" 1
  WriteRegDWORD HKLM "${CLAVE_QUITAR}" "NoRepair" 1

  ; The shell redraws the icons of .mpw files.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
