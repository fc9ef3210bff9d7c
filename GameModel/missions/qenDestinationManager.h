#pragma once
// The mission server's table of destinations (name, locus, description), read from the XML
// files of "data\server\destinations" and looked up by the string id of a name.
#include <cstdint>

#include "BaseKit/text/qenKeyObjectList.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez::Qen {

class qenDestinationEntry : public igObject {
  IG_DECLARE_CLASS(qenDestinationEntry, igObject)

 public:
  IG_FIELD(igStringRef, destinationName);
  IG_FIELD(igStringRef, locus);
  IG_FIELD(igStringRef, description);
  IG_FIELD(uint32_t, entryNameID);  // never stored: computed from the name

  IG_GETSET(destinationName, DestinationName)
  IG_GETSET(locus, Locus)
  IG_GETSET(description, Description)
  IG_GET(entryNameID, EntryNameID)

  // Sets the name's string id.
  void init();
  // The entry the file holds as its top object; null when nothing could be read or the file
  // holds another class.
  static igSmartPointer<qenDestinationEntry> loadDestination(const char* path);
  // 0 when written, -1 when the file cannot be written.
  int saveDestination(const char* path);
};

// Entries in file order.
class qenDestinationList : public igTObjectList<qenDestinationEntry> {
  IG_DECLARE_CLASS(qenDestinationList, igTObjectList<qenDestinationEntry>)
};

// Entries ascending by the unsigned string id of their names, one per id.
class qenDestinationEntryMap : public qenTKeyObjectList<qenDestinationEntry, uint32_t, igUnsignedIntMetaField> {
  using KeyedList = qenTKeyObjectList<qenDestinationEntry, uint32_t, igUnsignedIntMetaField>;
  IG_DECLARE_CLASS(qenDestinationEntryMap, KeyedList)

 public:
  qenDestinationEntry* findById(uint32_t id) const { return findByKey(qenDestinationEntry::getk_entryNameID(), id); }
  void insertEntry(qenDestinationEntry* entry) { insertByKey(qenDestinationEntry::getk_entryNameID(), entry); }
};

class qenDestinationManager : public igObject {
  IG_DECLARE_CLASS(qenDestinationManager, igObject)

 public:
  IG_FIELD(igSmartPointer<qenDestinationList>, destinationList);
  IG_FIELD(igSmartPointer<qenDestinationEntryMap>, entryMap);
  IG_FIELD(igStringRef, lastFileLoaded);

  // A new manager becomes the singleton and loads the folder; false when it cannot be listed.
  static bool init();
  static void cleanup();
  static qenDestinationManager* getInstance() { return s_manager.get(); }

  // Reloads every file of the folder; 0, or the folder reader's negative answer (the map then
  // keeps what it held).
  int loadDestinations();
  // Replaces the table with one file of the folder: 0 when read (or when it was the last file
  // loaded), -1 when it cannot be read or its name would leave the folder.
  int loadDestinationFile(const char* fileName);
  qenDestinationEntry* findDestination(const char* name) const;

  qenDestinationList* getDestinationList() const { return _destinationList.get(); }
  qenDestinationEntryMap* getEntryMap() const { return _entryMap.get(); }

 private:
  void buildEntryMap();

  static igSmartPointer<qenDestinationManager> s_manager;
};

}  // namespace Zez::Qen
