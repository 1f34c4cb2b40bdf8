# bash completion for tornelo-cli
_tornelo_cli() {
  local cur prev orden i
  COMPREPLY=()
  cur=${COMP_WORDS[COMP_CWORD]}
  prev=${COMP_WORDS[COMP_CWORD-1]}
  local ordenes="info json convert new demo fixtures standings stats squad players evolution import export update site calendar"

  orden=""
  for ((i = 1; i < COMP_CWORD; i++)); do
    case ${COMP_WORDS[i]} in -*) ;; *) orden=${COMP_WORDS[i]}; break ;; esac
  done
  if [[ -z $orden ]]; then
    COMPREPLY=($(compgen -W "$ordenes -h --help" -- "$cur"))
    return
  fi

  # Values of the options that take one.
  case $prev in
    --points) COMPREPLY=($(compgen -W "2 3" -- "$cur")); return ;;
    --order) COMPREPLY=($(compgen -W "puntos casa fuera golesfavor golescontra" -- "$cur")); return ;;
    --h2h | --complete) COMPREPLY=($(compgen -W "on off" -- "$cur")); return ;;
    --decimal) COMPREPLY=($(compgen -W ", ." -- "$cur")); return ;;
    --list) COMPREPLY=($(compgen -W "todos goleadores porteros amonestados expulsados" -- "$cur")); return ;;
    --format)
      if [[ $orden == standings ]]; then
        COMPREPLY=($(compgen -W "text csv json" -- "$cur"))
      else
        COMPREPLY=($(compgen -W "json csv" -- "$cur"))
      fi
      return ;;
    --out) COMPREPLY=($(compgen -d -- "$cur")); return ;;
    -o | --output) COMPREPLY=($(compgen -f -- "$cur")); return ;;
    --teams | --rounds | --dates | --round | --team | --series | --semilla) return ;;
  esac

  local opciones="-h --help"
  case $orden in
    demo) opciones+=" --semilla" ;;
    new) opciones+=" --teams" ;;
    standings) opciones+=" --points --rounds --dates --order --h2h --complete --format" ;;
    stats) opciones+=" --round --league --decimal" ;;
    squad) opciones+=" --team --decimal" ;;
    players) opciones+=" --list --decimal" ;;
    evolution) opciones+=" --series --league --rounds --order --points --h2h --complete" ;;
    import) opciones+=" --season --name --short --points --h2h --format --force" ;;
    update) opciones+=" --dry-run --force --season --format" ;;
    export) opciones+=" --format -o --output --force" ;;
    site) opciones+=" --out --notes --decimal" ;;
    calendar) opciones+=" --team -o --output" ;;
  esac
  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$opciones" -- "$cur"))
    return
  fi
  # Positional arguments: league files (and seasons for import and update).
  local filtro='!*.mpw'
  [[ $orden == import || $orden == update ]] && filtro='!*.@(mpw|json|csv)'
  COMPREPLY=($(compgen -f -X "$filtro" -- "$cur") $(compgen -d -- "$cur"))
  compopt -o filenames 2>/dev/null
}
complete -F _tornelo_cli tornelo-cli
