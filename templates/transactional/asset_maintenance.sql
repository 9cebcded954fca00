-- ============================================================================
-- ASSET MAINTENANCE TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Perawatan dan perbaikan aset (servis berkala, perbaikan
--              kerusakan, inspeksi, kalibrasi): header berisi aset, vendor,
--              jadwal, pembacaan meter dan total biaya; item berisi rincian
--              suku cadang, jasa dan tenaga kerja.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel asset_maintenance dan
--              asset_maintenance_item dan diam-diam menghapus foreign key (dan
--              view) tabel lain yang merujuk ke keduanya: di katalog ini tidak
--              ada, tetapi tabel Anda sendiri bisa saja. Di database berisi
--              data, jangan jalankan ulang skrip ini; ubah tabel dengan ALTER
--              TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master asset dan supplier harus sudah ada sebelum script
-- ini dijalankan; asset_maintenance dibuat sebelum asset_maintenance_item.
-- Urutan insert: header perawatan lebih dulu (biasanya saat dijadwalkan), lalu
-- baris biaya ditambahkan selama pekerjaan berjalan.
--
-- Menghapus asset_maintenance ikut menghapus semua rincian biayanya (CASCADE);
-- hapus hanya selama status scheduled, setelah itu batalkan lewat status
-- cancelled. Aset dan supplier yang punya riwayat perawatan tidak bisa dihapus
-- (RESTRICT). supplier_id boleh kosong untuk pekerjaan yang dikerjakan teknisi
-- internal.
--
-- Relasi asset_maintenance:
--   asset_id → asset.asset_id (RESTRICT, NOT NULL)
--   supplier_id → supplier.supplier_id (RESTRICT, nullable)
--
-- Relasi asset_maintenance_item:
--   asset_maintenance_id → asset_maintenance.asset_maintenance_id (CASCADE, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS asset_maintenance_item CASCADE;
DROP TABLE IF EXISTS asset_maintenance CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: asset_maintenance (HEADER)
-- Description: Satu pekerjaan perawatan atau perbaikan untuk satu aset
-- ----------------------------------------------------------------------------
CREATE TABLE asset_maintenance (
    asset_maintenance_id VARCHAR(36) PRIMARY KEY,
    maintenance_number   VARCHAR(20) NOT NULL,
    scheduled_date       DATE NOT NULL DEFAULT CURRENT_DATE,
    completed_date       DATE,
    next_service_date    DATE,
    asset_id             VARCHAR(36) NOT NULL,
    supplier_id          VARCHAR(36),
    maintenance_type     VARCHAR(20) NOT NULL,
    meter_reading        NUMERIC(15,2),
    problem_description  VARCHAR(255),
    work_performed       VARCHAR(255),
    total_cost           NUMERIC(15,2) NOT NULL DEFAULT 0,
    status               VARCHAR(20) NOT NULL DEFAULT 'scheduled',
    notes                VARCHAR(255),
    created_at           TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by           VARCHAR(70),
    updated_at           TIMESTAMP,
    updated_by           VARCHAR(70),

    CONSTRAINT uq_asset_maintenance_number UNIQUE (maintenance_number),
    CONSTRAINT chk_asset_maintenance_type CHECK (maintenance_type IN ('preventive', 'corrective', 'inspection', 'calibration')),
    CONSTRAINT chk_asset_maintenance_total_cost CHECK (total_cost >= 0),
    CONSTRAINT chk_asset_maintenance_status CHECK (status IN ('scheduled', 'in_progress', 'completed', 'cancelled')),

    CONSTRAINT fk_asset_maintenance_asset FOREIGN KEY (asset_id)
        REFERENCES asset(asset_id) ON DELETE RESTRICT,
    CONSTRAINT fk_asset_maintenance_supplier FOREIGN KEY (supplier_id)
        REFERENCES supplier(supplier_id) ON DELETE RESTRICT
);

CREATE INDEX idx_asset_maintenance_asset ON asset_maintenance(asset_id);
CREATE INDEX idx_asset_maintenance_supplier ON asset_maintenance(supplier_id);
CREATE INDEX idx_asset_maintenance_scheduled_date ON asset_maintenance(scheduled_date);
CREATE INDEX idx_asset_maintenance_status ON asset_maintenance(status);
CREATE INDEX idx_asset_maintenance_type ON asset_maintenance(maintenance_type);
CREATE INDEX idx_asset_maintenance_next_service ON asset_maintenance(next_service_date);

-- ----------------------------------------------------------------------------
-- Table: asset_maintenance_item (DETAIL)
-- Description: Rincian biaya suku cadang, jasa dan tenaga kerja per perawatan
-- ----------------------------------------------------------------------------
CREATE TABLE asset_maintenance_item (
    asset_maintenance_item_id VARCHAR(36) PRIMARY KEY,
    asset_maintenance_id      VARCHAR(36) NOT NULL,
    line_no                   INTEGER NOT NULL,
    item_type                 VARCHAR(20) NOT NULL,
    description               VARCHAR(255) NOT NULL,
    quantity                  NUMERIC(15,2) NOT NULL DEFAULT 1,
    unit_cost                 NUMERIC(15,2) NOT NULL DEFAULT 0,
    line_total                NUMERIC(15,2) NOT NULL DEFAULT 0,
    created_at                TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by                VARCHAR(70),
    updated_at                TIMESTAMP,
    updated_by                VARCHAR(70),

    CONSTRAINT uq_asset_maintenance_item_line UNIQUE (asset_maintenance_id, line_no),
    CONSTRAINT chk_asset_maintenance_item_line_no CHECK (line_no > 0),
    CONSTRAINT chk_asset_maintenance_item_type CHECK (item_type IN ('part', 'labor', 'service', 'consumable')),
    CONSTRAINT chk_asset_maintenance_item_quantity CHECK (quantity > 0),
    CONSTRAINT chk_asset_maintenance_item_unit_cost CHECK (unit_cost >= 0),

    CONSTRAINT fk_asset_maintenance_item_header FOREIGN KEY (asset_maintenance_id)
        REFERENCES asset_maintenance(asset_maintenance_id) ON DELETE CASCADE
);

CREATE INDEX idx_asset_maintenance_item_type ON asset_maintenance_item(item_type);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama asset_maintenance:
--   maintenance_number  : nomor perawatan, format AMT-YYYYMM-NNNN, unik
--   scheduled_date      : tanggal rencana pekerjaan (default hari ini untuk
--                         perbaikan mendadak)
--   completed_date      : tanggal pekerjaan selesai; kosong sampai status
--                         completed
--   next_service_date   : jadwal servis berikutnya yang disarankan; dasar
--                         pengingat preventive maintenance
--   supplier_id         : vendor bengkel atau servis; kosong bila dikerjakan
--                         teknisi internal
--   maintenance_type    : preventive (servis berkala), corrective (perbaikan
--                         kerusakan), inspection (pemeriksaan, uji KIR),
--                         calibration (kalibrasi alat ukur)
--   meter_reading       : pembacaan meter saat servis: kilometer untuk
--                         kendaraan, jam operasi untuk mesin
--   work_performed      : pekerjaan yang benar-benar dilakukan, diisi saat
--                         selesai
--   total_cost          : jumlah line_total semua item; dasar jurnal biaya
--                         perawatan
--
-- Penjelasan kolom utama asset_maintenance_item:
--   item_type  : part (suku cadang), labor (jam kerja teknisi), service (jasa
--                vendor borongan), consumable (oli, pelumas, bahan habis
--                pakai)
--   quantity   : jumlah dalam satuan yang disebut di description (liter, buah,
--                jam)
--   unit_cost  : biaya per satuan sebelum PPN, sesuai nota vendor
--   line_total : quantity x unit_cost
--
-- Status workflow (header):
--   scheduled   → pekerjaan dijadwalkan; masih boleh diubah atau dihapus
--   in_progress → aset sedang dikerjakan atau ada di bengkel; item biaya
--                 ditambahkan sesuai nota
--   completed   → pekerjaan selesai; completed_date, work_performed dan
--                 total_cost final, siap dijurnal
--   cancelled   → pekerjaan batal atau dijadwal ulang dengan nomor baru;
--                 alasan di notes
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   asset    : AST-0001, AST-0002, AST-0003
--   supplier : SUPP-0003, SUPP-0004
--
-- Tabel referensi contoh data (asset_maintenance):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +--------------------+----------------+----------------+-------------------+----------+-----------+------------------+------------+-------------+
-- | maintenance_number | scheduled_date | completed_date | next_service_date | asset    | supplier  | maintenance_type | total_cost | status      |
-- +--------------------+----------------+----------------+-------------------+----------+-----------+------------------+------------+-------------+
-- | AMT-202605-0001    | 2026-05-08     | 2026-05-08     | 2026-08-08        | AST-0003 | SUPP-0004 | preventive       |  960000.00 | completed   |
-- | AMT-202605-0002    | 2026-05-12     | 2026-05-13     | (kosong)          | AST-0002 | (kosong)  | corrective       |  950000.00 | completed   |
-- | AMT-202605-0003    | 2026-05-20     | (kosong)       | (kosong)          | AST-0001 | SUPP-0003 | corrective       |  800000.00 | in_progress |
-- | AMT-202605-0004    | 2026-05-28     | (kosong)       | (kosong)          | AST-0002 | (kosong)  | inspection       |       0.00 | scheduled   |
-- | AMT-202605-0005    | 2026-05-22     | (kosong)       | (kosong)          | AST-0003 | SUPP-0004 | inspection       |       0.00 | cancelled   |
-- +--------------------+----------------+----------------+-------------------+----------+-----------+------------------+------------+-------------+
--
-- Tabel referensi contoh data (asset_maintenance_item):
--
-- +-------------------+---------+------------+-----------------------------------+----------+-----------+------------+
-- | asset_maintenance | line_no | item_type  | description                       | quantity | unit_cost | line_total |
-- +-------------------+---------+------------+-----------------------------------+----------+-----------+------------+
-- | AMT-202605-0001   |       1 | consumable | Oli mesin diesel 10W-40 (liter)   |     5.00 |  85000.00 |  425000.00 |
-- | AMT-202605-0001   |       2 | part       | Filter oli                        |     1.00 |  65000.00 |   65000.00 |
-- | AMT-202605-0001   |       3 | part       | Filter udara                      |     1.00 | 120000.00 |  120000.00 |
-- | AMT-202605-0001   |       4 | service    | Jasa servis berkala 45.000 km     |     1.00 | 350000.00 |  350000.00 |
-- | AMT-202605-0002   |       1 | part       | Mata pisau router CNC 6 mm        |     2.00 | 375000.00 |  750000.00 |
-- | AMT-202605-0002   |       2 | labor      | Jam kerja teknisi internal        |     4.00 |  50000.00 |  200000.00 |
-- | AMT-202605-0003   |       1 | part       | Keyboard pengganti laptop 14 inci |     1.00 | 650000.00 |  650000.00 |
-- | AMT-202605-0003   |       2 | service    | Jasa penggantian keyboard         |     1.00 | 150000.00 |  150000.00 |
-- +-------------------+---------+------------+-----------------------------------+----------+-----------+------------+
--
-- Perhitungan AMT-202605-0001: 425000.00 + 65000.00 + 120000.00 + 350000.00 =
-- total_cost 960000.00; meter_reading 45210.00 km, servis berikutnya 3 bulan
-- atau 5.000 km lagi. AMT-202605-0003 masih in_progress: total_cost 800000.00
-- berasal dari estimasi vendor dan bisa berubah sampai nota final.
-- AMT-202605-0005 (uji KIR) cancelled dengan notes "Dijadwal ulang Dishub ke
-- bulan Juni".
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. total_cost adalah nilai turunan dari item; hitung ulang di aplikasi (atau
--    trigger) setiap kali item berubah, dalam satu transaksi database bersama
--    perubahan item.
-- 2. Biaya perawatan completed dijurnal: debit 6-1500 Beban Pemeliharaan,
--    kredit 2-1100 Utang Usaha (vendor) atau 1-1100 Kas; PPN masukan dari nota
--    vendor dicatat lewat purchase_invoice, bukan di tabel ini.
-- 3. Perbaikan besar yang menambah umur manfaat aset (overhaul mesin, ganti
--    mesin kendaraan) dikapitalisasi ke nilai aset, bukan dibebankan; tandai
--    di notes dan proses di master asset.
-- 4. Aturan completed_date >= scheduled_date dan next_service_date >
--    completed_date melibatkan dua kolom sehingga tidak ditulis sebagai CHECK;
--    validasi di aplikasi.
-- 5. Job harian membaca idx_asset_maintenance_next_service untuk membuat
--    jadwal preventive berikutnya (status scheduled) beberapa hari sebelum
--    next_service_date.
-- 6. Untuk suku cadang yang diambil dari gudang sendiri, buat stock_outbound
--    dan salin harga pokoknya ke unit_cost, agar stok dan biaya perawatan
--    tetap cocok.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
